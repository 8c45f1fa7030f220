// Parsed -AdpAutoRbld: the action (TOKEN_ENBL, TOKEN_DSBL, TOKEN_DSPLY or 0).
#ifndef ADPAUTORBLDPARSEDOBJECT_H
#define ADPAUTORBLDPARSEDOBJECT_H

#include "ParsedObject.h"

// Tells the command's later handling which action was chosen: the id is fixed at construction,
// read through getActionId() and kept by clone().
class AdpAutoRbldParsedObject : public ParsedObject {
public:
    AdpAutoRbldParsedObject(unsigned short tokenId, unsigned short action, unsigned char displayCtrlId);
    ParsedObject* clone() const override;

    unsigned short getActionId() const { return action_; }

private:
    unsigned short action_;
};

#endif
