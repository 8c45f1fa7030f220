/*
 * Holds the out-of-line virtual destructor of the drive address.
 */
#include "EnclSlotId.h"

EnclSlotId::~EnclSlotId() {}
