// Parsed -AdpDowngrade: the adapter only.
#ifndef ADPDOWNGRADEPARSEDOBJECT_H
#define ADPDOWNGRADEPARSEDOBJECT_H

#include "ParsedObject.h"

// Has no data of its own, so the implicit copy made by clone is complete.
class AdpDowngradeParsedObject : public ParsedObject {
public:
    AdpDowngradeParsedObject(unsigned short tokenId, unsigned char displayCtrlId);
    ParsedObject* clone() const override;
};

#endif
