// Parsed -CfgForeign for one adapter: the action's token id, the index of
// the foreign configuration (0xFF: all of them) and the key that unlocks
// secured drives, with the option it was typed with. The key wipes itself
// (SecretText) in every copy.
#ifndef FOREIGNCFGPARSEDOBJECT_H
#define FOREIGNCFGPARSEDOBJECT_H

#include "OstString.h"
#include "ParsedObject.h"
#include "SecretText.h"

class ForeignCfgParsedObject : public ParsedObject {
public:
    ForeignCfgParsedObject(unsigned short tokenId, unsigned short operation, unsigned char index,
                           const string& securityKey, unsigned char optPassphrase, unsigned char displayCtrlId);
    ParsedObject* clone() const override;

    unsigned short getActionId() const { return operation_; }
    unsigned char getIndex() const { return index_; }
    // Empty when no key option was typed.
    const SecretText& getSecurityKey() const { return securityKey_; }

    // 0 no key option, 1 -Passphrase, 2 -SecurityKey.
    unsigned char optPassphrase_;

private:
    unsigned short operation_;
    unsigned char index_;
    SecretText securityKey_;
};

#endif
