// Parsed -AdpRestart: the adapter only.
#ifndef ADPRESTARTPARSEDOBJECT_H
#define ADPRESTARTPARSEDOBJECT_H

#include "ParsedObject.h"

// Differs from ParsedObject in type only, so clone has nothing extra to copy.
class AdpRestartParsedObject : public ParsedObject {
public:
    AdpRestartParsedObject(unsigned short tokenId, unsigned char displayCtrlId);
    ParsedObject* clone() const override;
};

#endif
