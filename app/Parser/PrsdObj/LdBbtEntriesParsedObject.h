// Parsed -GetBbtEntries: the logical-drive selection.
#ifndef LDBBTENTRIESPARSEDOBJECT_H
#define LDBBTENTRIESPARSEDOBJECT_H

#include "LdParsedObject.h"

// A type of its own with no added state; the selection is held by LdParsedObject.
class LdBbtEntriesParsedObject : public LdParsedObject {
public:
    LdBbtEntriesParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList,
                             unsigned char displayCtrlId);
    ~LdBbtEntriesParsedObject() override;

    ParsedObject* clone() const override;

private:
    // Needed by clone(), and private so that other code can't copy the object directly.
    LdBbtEntriesParsedObject(const LdBbtEntriesParsedObject&) = default;
};

#endif
