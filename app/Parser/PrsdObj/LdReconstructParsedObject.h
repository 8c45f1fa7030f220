// Parsed -LDRecon: one logical drive of one adapter, the operation (start,
// show progress, progress display), the new RAID level, whether drives are
// added or removed, the drives named and -Force. The object owns its copy
// of the drive list.
#ifndef LDRECONSTRUCTPARSEDOBJECT_H
#define LDRECONSTRUCTPARSEDOBJECT_H

#include "ParsedObject.h"
#include "RaidLists.h"

class LdReconstructParsedObject : public ParsedObject {
public:
    // No operation, no add/remove, no RAID level given.
    static const unsigned short kNone = 0xFFFF;
    static const unsigned char kNoRaid = 0xFF;

    // Copies the drive list (null: no -PhysDrv); the caller keeps its own.
    LdReconstructParsedObject(unsigned short tokenId, const EnclSlotIdList* esIdList, unsigned short operation,
                              unsigned short addRem, unsigned char ldNum, unsigned char raid, bool force,
                              unsigned char displayCtrlId);
    ~LdReconstructParsedObject() override;
    ParsedObject* clone() const override;

    unsigned short getOperation() const { return operation_; }
    unsigned short addOrRem() const { return addRem_; }
    unsigned char getLdNum() const { return ldNum_; }
    unsigned char getRaid() const { return raid_; }
    // Null when no drive list was given.
    EnclSlotIdList* getEnclSlotIdList() const { return esIdListPtr_; }

    bool forceLD_;

private:
    LdReconstructParsedObject(const LdReconstructParsedObject&) = delete;
    LdReconstructParsedObject& operator=(const LdReconstructParsedObject&) = delete;

    unsigned short operation_;
    unsigned short addRem_;
    unsigned char ldNum_;
    unsigned char raid_;
    EnclSlotIdList* esIdListPtr_;
};

#endif
