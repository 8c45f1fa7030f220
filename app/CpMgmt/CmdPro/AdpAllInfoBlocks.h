// What -AdpAllInfo reads from one controller before it prints: each block
// with the status of its read (0 when it was read; a block that was not
// read is all zero).
#ifndef ADPALLINFOBLOCKS_H
#define ADPALLINFOBLOCKS_H

#include <cstring>

#include "_CV_BIOS_DATA.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_ENV_DATA.h"
#include "_CV_MFC_DEFAULTS.h"
#include "_CV_MFC_MFG.h"
#include "_CV_MFC_MFG_2.h"
#include "_CV_TIME_STAMP.h"

struct AdpAllInfoBlocks {
    // The POST delay shown when the environment texts name none.
    static const int kDefaultDelaySOD = 90;

    _CV_MFC_MFG mfcMfg;
    int mfcMfgStatus = 0;
    _CV_ENV_DATA envData;
    int envDataStatus = 0;
    // From the OEM reply; a failed read counts as cluster disabled.
    int oemStatus = 0;
    unsigned char clusterDisable = 0;
    unsigned char disableSAS = 0;
    _CV_MFC_DEFAULTS mfcDefaults;
    int mfcDefaultsStatus = 0;
    _CV_BIOS_DATA biosData;
    int biosDataStatus = 0;
    _CV_CTRL_INFO ctrlInfo;
    int ctrlInfoStatus = 0;
    _CV_TIME_STAMP ctrlTime;
    int ctrlTimeStatus = 0;
    _CV_MFC_MFG_2 mfcMfg2;
    int mfcMfg2Status = 0;
    // The "delaySOD" of the environment texts.
    int delaySOD = kDefaultDelaySOD;
    // The manufacturing defaults' record length (64 when the record gives 0).
    int mfcLength = 64;

    AdpAllInfoBlocks() {
        std::memset(&mfcMfg, 0, sizeof mfcMfg);
        std::memset(&envData, 0, sizeof envData);
        std::memset(&mfcDefaults, 0, sizeof mfcDefaults);
        std::memset(&biosData, 0, sizeof biosData);
        std::memset(&ctrlInfo, 0, sizeof ctrlInfo);
        std::memset(&ctrlTime, 0, sizeof ctrlTime);
        std::memset(&mfcMfg2, 0, sizeof mfcMfg2);
    }
};

#endif
