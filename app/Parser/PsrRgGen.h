// Parser library keep-alive: the command manager calls initParserLib()
// before it uses the parser factory. Every parser class registers itself
// with a static ParserFactoryRegistration object in its own source file, and
// the program links the front-end layer whole, so no registration is lost.
#ifndef PSRRGGEN_H
#define PSRRGGEN_H

#include "ParserFactoryRegistration.h"

void initParserLib();

#endif
