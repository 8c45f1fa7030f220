/*
 * Defines the pure virtual destructor, which derived destructors still call, and one default
 * answer.
 */
#include "AdapterData.h"

AdapterData::~AdapterData() {}

int AdapterData::isSSDQuicktierEnabled(bool*) { return -1; }
