#ifndef STUBADAPTERDATA_H
#define STUBADAPTERDATA_H

// Test double: every operation fails (-1, false or 0) until a test
// double derived from it answers.

#include "AdapterData.h"
#include "AdapterOps.h"
#include "StubAnswer.h"

class StubAdapterData : public AdapterData {
public:
    StubAdapterData() : AdapterData(nullptr, nullptr) {}
    string toString() override { return string(""); }
    BREVANT_ADAPTER_OPS(BREVANT_RAID_OP_STUB)
};

#endif
