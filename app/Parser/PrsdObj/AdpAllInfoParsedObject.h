// Parsed -AdpAllInfo: only the command and the adapter.
#ifndef ADPALLINFOPARSEDOBJECT_H
#define ADPALLINFOPARSEDOBJECT_H

#include "ParsedObject.h"

class AdpAllInfoParsedObject : public ParsedObject {
public:
    AdpAllInfoParsedObject(unsigned short tokenId, unsigned char displayCtrlId);
    ParsedObject* clone() const override;
};

#endif
