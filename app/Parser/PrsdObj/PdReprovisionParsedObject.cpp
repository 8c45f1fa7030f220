/*
 * Copies member by member, so the drive vector is duplicated with the object.
 */
#include "PdReprovisionParsedObject.h"

#include <new>

ParsedObject* PdReprovisionParsedObject::clone() const { return new (std::nothrow) PdReprovisionParsedObject(*this); }
