/*
 * Holds one performance monitor request exactly as the caller gave it, with no check of option
 * against suboption. clone() uses plain new, so a failed allocation throws instead of giving null.
 */
#include "PerfMonParsedObject.h"

PerfMonParsedObject::PerfMonParsedObject(unsigned short tokenId, unsigned char option, unsigned char suboption,
                                         unsigned short suboptionVal, const string& fileName,
                                         unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId),
      option_(option),
      suboption_(suboption),
      suboptionVal_(suboptionVal),
      fileName_(fileName) {}

ParsedObject* PerfMonParsedObject::clone() const { return new PerfMonParsedObject(*this); }
