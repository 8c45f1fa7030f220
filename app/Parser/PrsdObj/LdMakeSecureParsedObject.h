// Parsed -LDMakeSecure: the logical-drive selection.
#ifndef LDMAKESECUREPARSEDOBJECT_H
#define LDMAKESECUREPARSEDOBJECT_H

#include "LdParsedObject.h"

// The constructor only forwards to LdParsedObject, which holds the selection, so it stays inline
// here.
class LdMakeSecureParsedObject : public LdParsedObject {
public:
    LdMakeSecureParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList,
                             unsigned char displayCtrlId)
        : LdParsedObject(tokenId, ldList, displayCtrlId) {}

    ParsedObject* clone() const override;

private:
    // Used by clone(); being private, it keeps outside code from copying directly.
    LdMakeSecureParsedObject(const LdMakeSecureParsedObject&) = default;
};

#endif
