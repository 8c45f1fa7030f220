/*
 * A clone shares the drive list by reference count and keeps the statistic set by setOpType()
 * before the copy was made.
 */
#include "DpmStatParsedObject.h"

#include <utility>

DpmStatParsedObject::DpmStatParsedObject(unsigned short tokenId, std::shared_ptr<const EnclSlotIdList> drives,
                                         unsigned short dsplyClear, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), dsplyClear_(dsplyClear), esIdListPtr_(std::move(drives)) {}

ParsedObject* DpmStatParsedObject::clone() const { return new DpmStatParsedObject(*this); }
