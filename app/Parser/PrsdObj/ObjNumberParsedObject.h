// Parsed -LDGetNum / -PDGetNum: the token id says what is counted.
#ifndef OBJNUMBERPARSEDOBJECT_H
#define OBJNUMBERPARSEDOBJECT_H

#include "ParsedObject.h"

class ObjNumberParsedObject : public ParsedObject {
public:
    ObjNumberParsedObject(unsigned short tokenId, unsigned char displayCtrlId);
    ~ObjNumberParsedObject() override;
    ParsedObject* clone() const override;
};

#endif
