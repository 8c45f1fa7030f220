/*
 * Keeps the sub-option's value as passed, without checking it, and clones by plain member copy.
 */
#include "PdMappingParsedObject.h"

PdMappingParsedObject::PdMappingParsedObject(unsigned short tokenId, unsigned short subOption,
                                             unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), subOpt_(subOption) {}

ParsedObject* PdMappingParsedObject::clone() const { return new PdMappingParsedObject(*this); }
