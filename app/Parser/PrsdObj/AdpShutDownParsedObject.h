// Parsed -AdpShutDown: the adapter only.
#ifndef ADPSHUTDOWNPARSEDOBJECT_H
#define ADPSHUTDOWNPARSEDOBJECT_H

#include "ParsedObject.h"

// Carries no arguments of its own; the override of clone keeps the copy's type the same as the
// source's.
class AdpShutDownParsedObject : public ParsedObject {
public:
    AdpShutDownParsedObject(unsigned short tokenId, unsigned char displayCtrlId);
    ~AdpShutDownParsedObject() override;
    ParsedObject* clone() const override;
};

#endif
