// Parsed -AdpBIOS: the command and its one action keyword.
#ifndef ADPBIOSPARSEDOBJECT_H
#define ADPBIOSPARSEDOBJECT_H

#include "ParsedObject.h"

class AdpBiosParsedObject : public ParsedObject {
public:
    AdpBiosParsedObject(unsigned short tokenId, unsigned short action, unsigned char displayCtrlId);
    ParsedObject* clone() const override;

    unsigned short getActionId() const { return action_; }

private:
    unsigned short action_;
};

#endif
