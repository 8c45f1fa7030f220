// Parsed -SecureErase for one adapter: the action and erase options, and
// either the drives or the logical drives. The drive list is shared by
// every object of the line and every copy, and freed with the last of them.
#ifndef SECUREERASEPO_H
#define SECUREERASEPO_H

#include <memory>
#include <vector>

#include "EnclSlotId.h"
#include "LdParsedObject.h"

class SecureErasePo : public LdParsedObject {
public:
    typedef std::shared_ptr<const std::vector<EnclSlotId>> Drives;

    SecureErasePo(unsigned short tokenId, const ArrayList<unsigned char>* ldList, unsigned short operation,
                  const Drives& drives, unsigned short eraseType, unsigned char patternA, unsigned char patternB,
                  bool ldDel, bool force, unsigned char displayCtrlId)
        : LdParsedObject(tokenId, ldList, displayCtrlId),
          LdDel_(ldDel),
          eraseType_(eraseType),
          erasePatternA_(patternA),
          erasePatternB_(patternB),
          esIdListPtr_(drives),
          operation_(operation),
          force_(force) {}

    ParsedObject* clone() const override;

    // The action's token id: TOKEN_START, TOKEN_STOP, TOKEN_SHOWPROG or TOKEN_PROGDSPLY.
    unsigned short getActionId() const { return operation_; }
    // The erase type's token id (TOKEN_SIMPLE, TOKEN_NORMAL, TOKEN_THOROUGH), 0 when none.
    unsigned short geteraseType() const { return eraseType_; }
    // The patterns, 0 when not given.
    unsigned char geterasePatternA() const { return erasePatternA_; }
    unsigned char geterasePatternB() const { return erasePatternB_; }
    // The drives, or null when logical drives were named.
    const std::vector<EnclSlotId>* getEnclSlotIdList() const { return esIdListPtr_.get(); }
    // -Force confirmed a start.
    bool isForced() const { return force_; }

    bool LdDel_;

private:
    SecureErasePo(const SecureErasePo&) = default;

    unsigned short eraseType_;
    unsigned char erasePatternA_;
    unsigned char erasePatternB_;
    Drives esIdListPtr_;
    unsigned short operation_;
    bool force_;
};

#endif
