// Parsed -DestroySecurityKey and -DeleteSecurityKey (command token id
// -DestroySecurityKey for both): whether -Force was given, and which of the
// two words named the command.
#ifndef DESTROYLOCKKEYPARSEDOBJECT_H
#define DESTROYLOCKKEYPARSEDOBJECT_H

#include "ParsedObject.h"

class DestroyLockKeyParsedObject : public ParsedObject {
public:
    DestroyLockKeyParsedObject(unsigned short tokenId, bool forceDestroyKey, bool deleteKey,
                               unsigned char displayCtrlId);
    ParsedObject* clone() const override;

    bool forceDestroyKey_;
    // The command was -DeleteSecurityKey.
    bool deleteKey_;
};

#endif
