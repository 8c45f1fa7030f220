// Parsed -AdpCacheFlush: the adapter only.
#ifndef ADPCACHEFLUSHPARSEDOBJECT_H
#define ADPCACHEFLUSHPARSEDOBJECT_H

#include "ParsedObject.h"

// Adds no fields to ParsedObject; clone is overridden so that a copy keeps this type.
class AdpCacheFlushParsedObject : public ParsedObject {
public:
    AdpCacheFlushParsedObject(unsigned short tokenId, unsigned char displayCtrlId);
    ParsedObject* clone() const override;
};

#endif
