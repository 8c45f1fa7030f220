// Parsed -AdpGetPciInfo: only the command and the adapter.
#ifndef ADPGETPCIINFOPARSEDOBJECT_H
#define ADPGETPCIINFOPARSEDOBJECT_H

#include "ParsedObject.h"

class AdpGetPciInfoParsedObject : public ParsedObject {
public:
    AdpGetPciInfoParsedObject(unsigned short tokenId, unsigned char displayCtrlId);
    ~AdpGetPciInfoParsedObject() override;
    ParsedObject* clone() const override;
};

#endif
