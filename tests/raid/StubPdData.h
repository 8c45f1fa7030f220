#ifndef STUBPDDATA_H
#define STUBPDDATA_H

// Test double: every operation fails (-1, false or 0) until a test
// double derived from it answers.

#include "PdData.h"
#include "PdOps.h"
#include "StubAnswer.h"

class StubPdData : public PdData {
public:
    StubPdData() : PdData(nullptr, nullptr) {}
    string toString() override { return string(""); }
    string toString1() override { return string(""); }
    string toString2() override { return string(""); }
    BREVANT_PD_OPS(BREVANT_RAID_OP_STUB)
};

#endif
