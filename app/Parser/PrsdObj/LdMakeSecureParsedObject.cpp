/*
 * clone() copies the selection through the private copy constructor.
 */
#include "LdMakeSecureParsedObject.h"

#include <new>

ParsedObject* LdMakeSecureParsedObject::clone() const { return new (std::nothrow) LdMakeSecureParsedObject(*this); }
