/*
 * Answers queries about one array from its configuration record and resizes it through the
 * firmware. The record arrives through setCvArray after construction; until then size, reference
 * and resize calls return -1, while isArrMissing succeeds and reports true. The limit on drives
 * per array comes from the adapter instead.
 */
#include "ArrayDataTdx.h"

#include <cstdio>

#include "Adapter.h"
#include "FwCommands.h"
#include "TdxAdapter.h"
#include "FwCalls.h"

ArrayDataTdx::ArrayDataTdx(Controller* controller, ArrayIdTdx* id)
    : ArrayData(controller, id), cvArrayPtr_(nullptr), arrayIdTdxPtr_(id) {}

ArrayDataTdx::~ArrayDataTdx() {}

string ArrayDataTdx::toString() {
    char text[40];
    unsigned ref = arrayIdTdxPtr_ != nullptr ? arrayIdTdxPtr_->getArrayRef() : 0u;
    // At least two hex digits are printed: reference 5 gives 0x05, a null id 0x00.
    std::snprintf(text, sizeof text, "Span Reference: 0x%.2x\n", ref);
    return string(text);
}

int ArrayDataTdx::getSize(U64* size) {
    if (cvArrayPtr_ == nullptr || size == nullptr) {
        return -1;
    }
    *size = cvArrayPtr_->size;
    return 0;
}

int ArrayDataTdx::getArrRef(U16* arrayRef) {
    if (cvArrayPtr_ == nullptr || arrayRef == nullptr) {
        return -1;
    }
    *arrayRef = cvArrayPtr_->arrayRef;
    return 0;
}

int ArrayDataTdx::getMaxVdAllowedOnArray(U8* maxVds) {
    Adapter* adapter = TdxAdapter::of(controllerPtr_);
    if (adapter == nullptr) {
        return -1;
    }
    return adapter->getMaxLdPerArray(maxVds);
}

int ArrayDataTdx::isArrMissing(bool* missing) {
    if (missing == nullptr) {
        return -1;
    }
    *missing = cvArrayPtr_ == nullptr;
    return 0;
}

int ArrayDataTdx::reSizeArray(U64* size) {
    if (cvArrayPtr_ == nullptr || size == nullptr) {
        return -1;
    }
    // The record itself is the command's data, so the new size must be in it before the send.
    cvArrayPtr_->size = *size;
    return fw::write<FwCmd::kCfgResizeArray>(controllerPtr_, *cvArrayPtr_);
}
