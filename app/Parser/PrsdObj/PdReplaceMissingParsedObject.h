// Parsed -PdReplaceMissing: the drive named (a list shared by every object
// of the run and its copies; only its first entry is used), the array
// number (index in the configuration) and the row within the array.
#ifndef PDREPLACEMISSINGPARSEDOBJECT_H
#define PDREPLACEMISSINGPARSEDOBJECT_H

#include "PdInfoParsedObject.h"

class PdReplaceMissingParsedObject : public PdInfoParsedObject {
public:
    PdReplaceMissingParsedObject(unsigned short tokenId, EnclSlotIdList* list, unsigned char arrayNo,
                                 unsigned char rowNo, unsigned char displayCtrlId);
    ParsedObject* clone() const override;

    unsigned char getArrayNo() const { return arrNo_; }
    unsigned char getRowNo() const { return rowNo_; }

private:
    unsigned char arrNo_;
    unsigned char rowNo_;
};

#endif
