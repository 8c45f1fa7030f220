// Parsed -LdPdInfo: the command token id and the adapter display number.
#ifndef LDPDINFOPARSEDOBJECT_H
#define LDPDINFOPARSEDOBJECT_H

#include "ParsedObject.h"

class LdPdInfoParsedObject : public ParsedObject {
public:
    LdPdInfoParsedObject(unsigned short tokenId, unsigned char displayCtrlId);
    ~LdPdInfoParsedObject() override;
    ParsedObject* clone() const override;
};

#endif
