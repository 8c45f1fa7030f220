// Parsed -PhyErrorCounters: the command and the adapter.
#ifndef PHYERRCTPARSEDOBJECT_H
#define PHYERRCTPARSEDOBJECT_H

#include "ParsedObject.h"

class PhyErrCtParsedObject : public ParsedObject {
public:
    PhyErrCtParsedObject(unsigned short tokenId, unsigned char displayCtrlId);
    ~PhyErrCtParsedObject() override;
    ParsedObject* clone() const override;
};

#endif
