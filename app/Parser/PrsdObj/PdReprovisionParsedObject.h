// Parsed -PDInstantSecureErase (or PDREPROVISION): the drives and whether
// -Force confirmed the erase. Each object, and each copy, holds its own
// list of drives.
#ifndef PDREPROVISIONPARSEDOBJECT_H
#define PDREPROVISIONPARSEDOBJECT_H

#include <vector>

#include "EnclSlotId.h"
#include "ParsedObject.h"

class PdReprovisionParsedObject : public ParsedObject {
public:
    PdReprovisionParsedObject(unsigned short tokenId, const std::vector<EnclSlotId>& drives, bool force,
                              unsigned char displayCtrlId)
        : ParsedObject(tokenId, displayCtrlId), forceReProvision_(force), drives_(drives) {}

    ParsedObject* clone() const override;

    // TOKEN_PDINSTANTSECUREERASE, or TOKEN_PDREPROVISION for the older keyword.
    unsigned short getActionId() const { return tokenId_; }
    const std::vector<EnclSlotId>& getEnclSlotIdList() const { return drives_; }

    bool forceReProvision_;

private:
    std::vector<EnclSlotId> drives_;
};

#endif
