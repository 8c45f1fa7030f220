/*
 * Holds the single shared status record, constructed on the first call.
 */
#include "TdxDpErrors.h"

TdxDpErrors* TdxDpErrors::getInstance() {
    static TdxDpErrors instance;
    return &instance;
}

TdxDpErrors::~TdxDpErrors() {}
