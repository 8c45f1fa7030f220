// Parsed -getLdExpansionInfo: the logical-drive selection.
#ifndef LDEXPANSIONINFOPARSEDOBJECT_H
#define LDEXPANSIONINFOPARSEDOBJECT_H

#include "LdParsedObject.h"

// The selection lives in LdParsedObject; this class adds the type and its clone().
class LdExpansionInfoParsedObject : public LdParsedObject {
public:
    LdExpansionInfoParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList,
                                unsigned char displayCtrlId);
    ~LdExpansionInfoParsedObject() override;
    ParsedObject* clone() const override;

private:
    // Defaulted for clone(), which is a member and so may use it while it stays private.
    LdExpansionInfoParsedObject(const LdExpansionInfoParsedObject&) = default;
};

#endif
