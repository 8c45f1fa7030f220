/*
 * A pure virtual destructor still needs this body, because derived destructors call it.
 */
#include "ControllerId.h"

ControllerId::~ControllerId() {}
