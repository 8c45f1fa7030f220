#ifndef STUBVDDATA_H
#define STUBVDDATA_H

// Test double: every operation fails (-1, false or 0) until a test
// double derived from it answers.

#include "StubAnswer.h"
#include "VdData.h"
#include "VdOps.h"
#if __has_include("_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS.h")
#include "_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS.h"
#else
// The 72-byte view-parameter record, for overriding the operation that
// takes it by value.
struct _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS {
    unsigned char raw[72];
};
#endif

class StubVdData : public VdData {
public:
    StubVdData() : VdData(nullptr, nullptr) {}
    string toString() override { return string(""); }
    BREVANT_VD_OPS(BREVANT_RAID_OP_STUB)
};

#endif
