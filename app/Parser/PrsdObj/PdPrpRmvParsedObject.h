// Parsed -PdPrpRmv: the drives named (a list shared by every object of the
// run and its copies) and whether -UnDo takes the preparation back.
#ifndef PDPRPRMVPARSEDOBJECT_H
#define PDPRPRMVPARSEDOBJECT_H

#include "PdInfoParsedObject.h"

class PdPrpRmvParsedObject : public PdInfoParsedObject {
public:
    PdPrpRmvParsedObject(unsigned short tokenId, EnclSlotIdList* list, bool unDo, unsigned char displayCtrlId);
    ParsedObject* clone() const override;

    bool getUnDo() const { return unDoPrpForRmv_; }

private:
    bool unDoPrpForRmv_;
};

#endif
