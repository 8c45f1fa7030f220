#include "CpSpinUp.h"

#include "RaidManager.h"
#include "TdxData.h"
#include "TdxStat.h"
#include "VxUtil.h"

int CpSpinUp::spinUp(RaidManager* rm, PdListList* lists, PauseFunction pause) {
    // Each request waits for the drives itself; with the pause between
    // requests, this many fit into the deadline.
    const unsigned kTries = kDeadlineSeconds / (kPauseSeconds + TdxData::kSpinUpSettleSeconds);
    U32 spunUp = 0;
    U32 total = 0;
    bool announced = false;
    for (unsigned attempt = 1;; ++attempt) {
        const int status = rm->SpinUpPds(lists, &spunUp, &total);
        if (status == 0) {
            if (total == 0) return 0;
            if (spunUp == total) {
                PRINT_MESSAGE(0x36073, static_cast<int>(total));
                return 0;
            }
            PRINT_MESSAGE(0x36071, static_cast<int>(spunUp), static_cast<int>(total));
            PRINT_MESSAGE(0x36074);
            return -1;
        }
        if (status == static_cast<int>(TDX_STAT_POWER_STATE_SET_BUSY)) {
            PRINT_MESSAGE(0x36072);
        } else if (status == static_cast<int>(TDX_STAT_POWER_STATE_SET_IN_PROGRESS)) {
            if (!announced) PRINT_MESSAGE(0x36069);
            announced = true;
            PRINT_MESSAGE(0x36070, static_cast<int>(total), static_cast<int>(spunUp));
        } else {
            PRINT_MESSAGE(0x36074);
            return status;
        }
        if (attempt >= kTries) {
            PRINT_MESSAGE(0x36074);
            return status;
        }
        pause(kPauseSeconds);
    }
}
