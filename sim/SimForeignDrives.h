// What other families do to the foreign configurations (kept by
// SimForeignCommands.cpp): a drive whose data is gone takes its part of a
// foreign configuration with it.
#ifndef SIMFOREIGNDRIVES_H
#define SIMFOREIGNDRIVES_H

#include <cstdint>

#include "SimModel.h"

namespace tarnsim {

// The drive's data is gone (a secure or instant erase): it is no longer
// foreign, its row in the foreign configuration it was in reads missing
// (65535) and its spare record there goes; a configuration left without
// any drive goes too.
void simForgetForeignDrive(SimController& c, std::uint16_t deviceId);

}  // namespace tarnsim

#endif
