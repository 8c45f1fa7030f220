/*
 * Fetches error texts from VerbixErrorStrings and sends them out through the shared print object.
 */
#include "VxError.h"

#include "VerbixErrorStrings.h"
#include "VxPrint.h"

string const& VxError::getErrorString(short errorNumber) { return VerbixErrorStrings::getErrorString(errorNumber); }

void VxError::printErrorString(string const& errorString) { VxPrint::getInstance()->print(errorString); }
