// Parsed -AdpCcSched: the request, the mode, the delay in hours
// (kNoDelay when not given), the next start time (tm_year 0 when not given)
// and the logical drives to exclude (empty when none were typed).
#ifndef ADPCCSCHEDPARSEDOBJECT_H
#define ADPCCSCHEDPARSEDOBJECT_H

#include <ctime>
#include <vector>

#include "ParsedObject.h"

enum CCSchedSubOp { SUBOP_INFO = 0, SUBOP_SETMODE = 1, SUBOP_SETSTARTTIME = 2, SUBOP_SETDELAY = 3, SUBOP_INVALID = 4 };

enum CCSchedMode {
    CC_SCHED_MODE_DISABLE = 0,
    CC_SCHED_MODE_SEQUENTIAL = 1,
    CC_SCHED_MODE_CONCURRENT = 2,
    CC_SCHED_MODE_INVALID = 3
};

class AdpCCSchedParsedObject : public ParsedObject {
public:
    static constexpr unsigned kNoDelay = 0xFFFFFFFFu;

    AdpCCSchedParsedObject(unsigned short tokenId, CCSchedSubOp subOp, CCSchedMode mode, unsigned execDelay,
                           const std::tm* startTime, const std::vector<unsigned char>& ldList,
                           unsigned char displayCtrlId);
    ParsedObject* clone() const override;

    CCSchedSubOp getSubOp() const { return subOp_; }
    CCSchedMode getMode() const { return mode_; }
    unsigned getExecDelay() const { return execDelay_; }
    const std::tm* getStartTime() const { return &startTime_; }
    // The object's own copy; empty when no list was typed.
    const std::vector<unsigned char>& getLdList() const { return ldList_; }

private:
    CCSchedSubOp subOp_;
    CCSchedMode mode_;
    unsigned execDelay_;
    std::tm startTime_;
    std::vector<unsigned char> ldList_;
};

#endif
