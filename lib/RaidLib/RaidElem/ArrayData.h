#ifndef ARRAYDATA_H
#define ARRAYDATA_H

#include "RaidElementData.h"
#include "RaidTypes.h"

// Abstract data interface of one array (one firmware array record).
class ArrayData : public RaidElementData {
public:
    ArrayData(Controller* controller, RaidElementId* id) : RaidElementData(controller, id) {}
    virtual string toString() = 0;
    virtual ~ArrayData() = 0;
    // Size of the array per drive, in blocks.
    virtual int getSize(U64* size) = 0;
    // The array's firmware reference number.
    virtual int getArrRef(U16* arrayRef) = 0;
    virtual int getMaxVdAllowedOnArray(U8* maxVds) = 0;
    // True when the firmware has no record for the array.
    virtual int isArrMissing(bool* missing) = 0;
    // Stores the size in the array record and sends it to the controller.
    virtual int reSizeArray(U64* size) = 0;
};

#endif
