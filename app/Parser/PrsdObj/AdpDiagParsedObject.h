// Parsed -AdpDiag: the adapter and the diagnostic's run time in seconds.
#ifndef ADPDIAGPARSEDOBJECT_H
#define ADPDIAGPARSEDOBJECT_H

#include "ParsedObject.h"

class AdpDiagParsedObject : public ParsedObject {
public:
    AdpDiagParsedObject(unsigned short tokenId, unsigned int duration, unsigned char displayCtrlId);
    ParsedObject* clone() const override;

    unsigned int getDuration() const { return duration_; }

private:
    unsigned int duration_;
};

#endif
