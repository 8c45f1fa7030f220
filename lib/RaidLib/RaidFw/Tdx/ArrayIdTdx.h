// Identifier of an array on the firmware interface: its array reference.
#ifndef ARRAYIDTDX_H
#define ARRAYIDTDX_H

#include "ArrayId.h"
#include "RaidTypes.h"

class ArrayIdTdx : public ArrayId {
public:
    explicit ArrayIdTdx(U16 arrayRef) : arrayRef_(arrayRef) {}
    ~ArrayIdTdx() override;

    string toString() override { return string(""); }
    U16 getArrayRef() const { return arrayRef_; }

private:
    U16 arrayRef_;
};

#endif
