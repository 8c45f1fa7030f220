// Parsed -EncInfo or -EncStatus: the command and the adapter.
#ifndef ENCINFOPARSEDOBJECT_H
#define ENCINFOPARSEDOBJECT_H

#include "ParsedObject.h"

class EncInfoParsedObject : public ParsedObject {
public:
    EncInfoParsedObject(unsigned short tokenId, unsigned char displayCtrlId);
    ~EncInfoParsedObject() override;
    ParsedObject* clone() const override;
};

#endif
