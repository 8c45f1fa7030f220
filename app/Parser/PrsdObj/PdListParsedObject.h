// Parsed -PDList: the command and the adapter, nothing more.
#ifndef PDLISTPARSEDOBJECT_H
#define PDLISTPARSEDOBJECT_H

#include "ParsedObject.h"

class PdListParsedObject : public ParsedObject {
public:
    PdListParsedObject(unsigned short tokenId, unsigned char displayCtrlId);
    ~PdListParsedObject() override;
    ParsedObject* clone() const override;
};

#endif
