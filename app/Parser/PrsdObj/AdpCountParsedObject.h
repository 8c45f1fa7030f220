// Parsed -AdpCount: no arguments and no adapter selected.
#ifndef ADPCOUNTPARSEDOBJECT_H
#define ADPCOUNTPARSEDOBJECT_H

#include "ParsedObject.h"

class AdpCountParsedObject : public ParsedObject {
public:
    explicit AdpCountParsedObject(unsigned short tokenId);
    ~AdpCountParsedObject() override;
    ParsedObject* clone() const override;
};

#endif
