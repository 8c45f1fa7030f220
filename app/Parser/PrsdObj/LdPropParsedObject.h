// Parsed -LDGetProp / -LDSetProp: the logical-drive selection, the one
// property item (the token id of its keyword), the name given after -Name,
// whether -Immediate was given (read by the write-back change only), and
// the -DsblPI number and -Force, which change nothing.
#ifndef LDPROPPARSEDOBJECT_H
#define LDPROPPARSEDOBJECT_H

#include <string>

#include "LdParsedObject.h"

class LdPropParsedObject : public LdParsedObject {
public:
    // The name is copied; a null name leaves none.
    LdPropParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList, unsigned short itemId,
                       bool immediateWB, const char* ldName, unsigned short dsblPI, bool forceOption,
                       unsigned char displayCtrlId);
    ~LdPropParsedObject() override;

    ParsedObject* clone() const override;

    unsigned short getActionId() const { return itemId_; }
    // The name given, or null when none was.
    const char* getLdName() const { return hasName_ ? ldName_.c_str() : nullptr; }
    unsigned short getDsblPI() const { return dsblPI_; }
    bool getForceOption() const { return forceOption_; }
    bool getImmediateWB() const { return immediateWB_; }

private:
    LdPropParsedObject(const LdPropParsedObject&) = default;

    bool immediateWB_;
    bool forceOption_;
    unsigned short dsblPI_;
    unsigned short itemId_;
    bool hasName_;
    std::string ldName_;
};

#endif
