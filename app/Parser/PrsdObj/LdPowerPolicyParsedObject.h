// Parsed -LDSetPowerPolicy: the logical-drive selection and the token id of
// the power-saving level keyword.
#ifndef LDPOWERPOLICYPARSEDOBJECT_H
#define LDPOWERPOLICYPARSEDOBJECT_H

#include "LdParsedObject.h"

class LdPowerPolicyParsedObject : public LdParsedObject {
public:
    LdPowerPolicyParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList, unsigned short psLevel,
                              unsigned char displayCtrlId);
    ~LdPowerPolicyParsedObject() override;

    ParsedObject* clone() const override;

    unsigned short getPowerSavingLevel() const { return psLevel_; }

private:
    LdPowerPolicyParsedObject(const LdPowerPolicyParsedObject&) = default;

    unsigned short psLevel_;
};

#endif
