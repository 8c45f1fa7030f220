/*
 * Defines the destructor that derived classes' destructors call.
 */
#include "ExpLd.h"

ExpLd::~ExpLd() {}
