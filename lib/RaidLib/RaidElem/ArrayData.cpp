/*
 * Defines the pure virtual destructor, which every derived destructor still calls.
 */
#include "ArrayData.h"

ArrayData::~ArrayData() {}
