// Processor library keep-alive: the dispatcher calls initCmdPro() when it is
// created. Every processor class registers itself with a static
// CpRegistration object in its own source file.
#ifndef CPINGEN_H
#define CPINGEN_H

#include "CpRegistration.h"

void initCmdPro();

#endif
