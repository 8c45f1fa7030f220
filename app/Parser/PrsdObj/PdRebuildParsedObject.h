// Parsed -PDRbld: the rebuild operation asked and the drives it names.
#ifndef PDREBUILDPARSEDOBJECT_H
#define PDREBUILDPARSEDOBJECT_H

#include "PdOperationParsedObject.h"

class PdRebuildParsedObject : public PdOperationParsedObject {
public:
    PdRebuildParsedObject(unsigned short tokenId, const ArrayList<PdIdListObject*>* list, unsigned short operation,
                          unsigned char displayCtrlId);
    ParsedObject* clone() const override;
};

#endif
