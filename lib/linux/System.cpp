/*
 * Gives the abstract interface the destructor body that derived destructors call.
 */
#include "System.h"

System::~System() {}
