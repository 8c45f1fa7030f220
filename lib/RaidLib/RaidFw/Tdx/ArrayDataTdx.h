// Data of one array: the array record inside the configuration buffer the
// model was built from (not owned; null for an array whose record is
// missing) and the array's id.
#ifndef ARRAYDATATDX_H
#define ARRAYDATATDX_H

#include "ArrayData.h"
#include "ArrayIdTdx.h"
#include "_CV_ARRAY.h"

class ArrayDataTdx : public ArrayData {
public:
    ArrayDataTdx(Controller* controller, ArrayIdTdx* id);
    ~ArrayDataTdx() override;

    void setCvArray(_CV_ARRAY* record) { cvArrayPtr_ = record; }

    string toString() override;
    int getSize(U64* size) override;
    int getArrRef(U16* arrayRef) override;
    int getMaxVdAllowedOnArray(U8* maxVds) override;
    int isArrMissing(bool* missing) override;
    int reSizeArray(U64* size) override;

private:
    _CV_ARRAY* cvArrayPtr_;
    ArrayIdTdx* arrayIdTdxPtr_;
};

#endif
