// Parsed -GetKeyID and -SetKeyID: the drives of -PhysDrv (null without the
// option) and the key id to set. Each object owns a list of its own.
#ifndef ADPDKEYIDGETSETPARSEDOBJECT_H
#define ADPDKEYIDGETSETPARSEDOBJECT_H

#include "OstString.h"
#include "ParsedObject.h"
#include "RaidLists.h"

class AdPdKeyIDGetSetParsedObject : public ParsedObject {
public:
    // Takes a copy of the list (which may be null) and of its entries.
    AdPdKeyIDGetSetParsedObject(unsigned short tokenId, const EnclSlotIdList* list, const string& keyID,
                                unsigned char displayCtrlId);
    ~AdPdKeyIDGetSetParsedObject() override;
    ParsedObject* clone() const override;

    EnclSlotIdList* getEnclSlotIdList() const { return esIdListPtr_; }
    const string& getKeyID() const { return keyID_; }

private:
    AdPdKeyIDGetSetParsedObject(const AdPdKeyIDGetSetParsedObject&) = delete;
    AdPdKeyIDGetSetParsedObject& operator=(const AdPdKeyIDGetSetParsedObject&) = delete;

    EnclSlotIdList* esIdListPtr_;
    string keyID_;
};

#endif
