// Parsed -PDHSP: set or remove, the drives named (a list shared by every
// object of the run and its copies) and, for a dedicated spare, the array
// numbers (indexes in the configuration) in the order given.
#ifndef PDHSPPARSEDOBJECT_H
#define PDHSPPARSEDOBJECT_H

#include <vector>

#include "PdInfoParsedObject.h"

enum HOTSPARE_ACTION_ : unsigned char { HOTSPARE_REMOVE = 0, HOTSPARE_SET = 1 };

class PdHspParsedObject : public PdInfoParsedObject {
public:
    PdHspParsedObject(unsigned short tokenId, EnclSlotIdList* list, const std::vector<unsigned>& arrays,
                      bool enclAffinity, bool isDedicated, bool isRevertible, HOTSPARE_ACTION_ action,
                      unsigned char displayCtrlId);
    ParsedObject* clone() const override;

    // The array numbers as given (not narrowed: the processor checks them).
    const std::vector<unsigned>& getArrayList() const { return arrayList_; }
    bool getEnclAffinity() const { return enclAffinity_; }
    bool getIsDedicated() const { return isDedicated_; }
    bool getIsRevertible() const { return isRevertible_; }
    HOTSPARE_ACTION_ getHspAction() const { return hspAction_; }

private:
    std::vector<unsigned> arrayList_;
    bool enclAffinity_;
    bool isDedicated_;
    bool isRevertible_;
    HOTSPARE_ACTION_ hspAction_;
};

#endif
