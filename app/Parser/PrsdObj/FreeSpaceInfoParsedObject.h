// Parsed -CfgFreeSpaceinfo: nothing beyond the adapter.
#ifndef FREESPACEINFOPARSEDOBJECT_H
#define FREESPACEINFOPARSEDOBJECT_H

#include "ParsedObject.h"

// Adds only a constructor, destructor and clone() to the base; a field added here must also be
// passed on in clone().
class FreeSpaceInfoParsedObject : public ParsedObject {
public:
    FreeSpaceInfoParsedObject(unsigned short tokenId, unsigned char displayCtrlId);
    ~FreeSpaceInfoParsedObject() override;
    ParsedObject* clone() const override;
};

#endif
