/*
 * Defines the array identifier's destructor, which has no resource of its own to release.
 */
#include "ArrayIdTdx.h"

ArrayIdTdx::~ArrayIdTdx() {}
