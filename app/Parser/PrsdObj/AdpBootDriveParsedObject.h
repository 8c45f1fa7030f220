// Parsed -AdpBootDrive: the sub-command (-Get, -Set or -Unset), the
// logical-drive number given with -L (0xFF when none was given) and the
// drive given with -physdrv (no list when none was given). Every object
// owns its own copy of the drive list.
#ifndef ADPBOOTDRIVEPARSEDOBJECT_H
#define ADPBOOTDRIVEPARSEDOBJECT_H

#include "ParsedObject.h"
#include "ParserUtil.h"

class AdpBootDriveParsedObject : public ParsedObject {
public:
    static const unsigned char kNoLd = 0xFF;

    // Keeps a copy of `drives` (which may be null).
    AdpBootDriveParsedObject(unsigned short tokenId, const EnclSlotIdList* drives, unsigned short getSet,
                             unsigned char displayCtrlId);
    ~AdpBootDriveParsedObject() override;
    ParsedObject* clone() const override;

    unsigned short getSet() const { return getSet_; }
    unsigned char getLdNumber() const { return ldNum_; }
    void setLdNumber(unsigned char ldNum) { ldNum_ = ldNum; }
    // The drive list, null when the command names a logical drive.
    const EnclSlotIdList* getEnclSlotIdList() const { return esIdListPtr_; }

private:
    AdpBootDriveParsedObject& operator=(const AdpBootDriveParsedObject&) = delete;

    unsigned short getSet_;
    unsigned char ldNum_;
    EnclSlotIdList* esIdListPtr_;
};

#endif
