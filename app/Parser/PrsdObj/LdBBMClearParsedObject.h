// Parsed -LDBBMClr: the logical-drive selection.
#ifndef LDBBMCLEARPARSEDOBJECT_H
#define LDBBMCLEARPARSEDOBJECT_H

#include "LdParsedObject.h"

// Adds no state to LdParsedObject, which takes the selection from the constructor.
class LdBBMClearParsedObject : public LdParsedObject {
public:
    LdBBMClearParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList, unsigned char displayCtrlId);
    ~LdBBMClearParsedObject() override;

    ParsedObject* clone() const override;

private:
    // Private, so that code outside the class copies only through clone().
    LdBBMClearParsedObject(const LdBBMClearParsedObject&) = default;
};

#endif
