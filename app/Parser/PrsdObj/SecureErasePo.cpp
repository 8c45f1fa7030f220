/*
 * Copies share the drive list by reference count; null when allocation fails.
 */
#include "SecureErasePo.h"

#include <new>

ParsedObject* SecureErasePo::clone() const { return new (std::nothrow) SecureErasePo(*this); }
