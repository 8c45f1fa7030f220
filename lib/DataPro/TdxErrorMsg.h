// One row of a firmware status text table, and the two tables: the general
// texts and the texts for the Harbel OEM.
#ifndef TDXERRORMSG_H
#define TDXERRORMSG_H

#include <cstddef>

#include "TdxStat.h"

struct TdxErrorMsg {
    _TDX_STAT tdxStat;
    const char* message;

    static constexpr std::size_t kRows = 100;

    // Text of the first row whose status equals `status`, from the Harbel
    // table when `harbel` is set, else the general one; nullptr when no row
    // names the status.
    static const char* getText(unsigned int status, bool harbel);
};

extern const TdxErrorMsg TdxGenErrorMsg[TdxErrorMsg::kRows];
extern const TdxErrorMsg TdxHarbelErrorMsg[TdxErrorMsg::kRows];

#endif
