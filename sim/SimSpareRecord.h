// The spare a spare record (_CV_SPARE) asks for, shared by the hot-spare
// command and the configuration add (SimConfigCommands.cpp).
#ifndef SIMSPARERECORD_H
#define SIMSPARERECORD_H

#include <cstdint>

#include "SimModel.h"
#include "_CV_SPARE.h"

namespace tarnsim {

// The spare record `r` asks for on controller `c`: the drive must be
// unconfigured good and not yet used (with `checkSeq`, its sequence number
// current); a dedicated spare names 1 to 16 existing arrays. 0 and `out`,
// or the status that says why not.
std::uint32_t spareFromRecord(const SimController& c, const _CV_SPARE& r, bool checkSeq, SimSpare& out);

}  // namespace tarnsim

#endif
