/*
 * Holds the out-of-line virtual destructor, letting identifiers be deleted through VdId.
 */
#include "VdId.h"

VdId::~VdId() {}
