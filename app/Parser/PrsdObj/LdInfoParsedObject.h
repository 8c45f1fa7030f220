// Parsed -LDInfo and -DiscardPreservedCache: the logical-drive selection and
// whether -force was given (read by the preserved-cache discard only).
#ifndef LDINFOPARSEDOBJECT_H
#define LDINFOPARSEDOBJECT_H

#include "LdParsedObject.h"

class LdInfoParsedObject : public LdParsedObject {
public:
    LdInfoParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList, unsigned char displayCtrlId);
    LdInfoParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList, bool force,
                       unsigned char displayCtrlId);
    ~LdInfoParsedObject() override;

    ParsedObject* clone() const override;

    bool getForceOption() const { return forceOption_; }

private:
    LdInfoParsedObject(const LdInfoParsedObject&) = default;

    bool forceOption_;
};

#endif
