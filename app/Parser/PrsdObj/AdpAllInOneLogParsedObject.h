// Parsed -AdpAlILog: only the command and the adapter.
#ifndef ADPALLINONELOGPARSEDOBJECT_H
#define ADPALLINONELOGPARSEDOBJECT_H

#include "ParsedObject.h"

class AdpAllInOneLogParsedObject : public ParsedObject {
public:
    AdpAllInOneLogParsedObject(unsigned short tokenId, unsigned char displayCtrlId);
    ~AdpAllInOneLogParsedObject() override;
    ParsedObject* clone() const override;
};

#endif
