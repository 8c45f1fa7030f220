/*
 * Holds only the destructor; the id owns nothing that needs releasing.
 */
#include "TlCtrlId.h"

TlCtrlId::~TlCtrlId() {}
