/*
 * Does nothing when run; a call only makes the caller depend on this library.
 */
#include "PsrRgGen.h"

void initParserLib() {}
