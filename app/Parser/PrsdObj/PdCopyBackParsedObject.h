// Parsed -PDCpyBk: the copyback operation asked and the drives it names.
#ifndef PDCOPYBACKPARSEDOBJECT_H
#define PDCOPYBACKPARSEDOBJECT_H

#include "PdOperationParsedObject.h"

class PdCopyBackParsedObject : public PdOperationParsedObject {
public:
    PdCopyBackParsedObject(unsigned short tokenId, const ArrayList<PdIdListObject*>* list, unsigned short operation,
                           unsigned char displayCtrlId);
    ParsedObject* clone() const override;
};

#endif
