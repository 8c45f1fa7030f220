// -AdpAllInfo: the long adapter page of each selected controller. Reads the
// manufacturing data, environment texts, OEM reply, manufacturing defaults,
// BIOS data, controller information, clock and second manufacturing block
// with its own commands (not through the RAID model's caches) and prints
// them; nothing is written to the controller.
#ifndef ADPALLINFOCP_H
#define ADPALLINFOCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"
#include "_CV_BIOS_DATA.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_ENV_DATA.h"
#include "_CV_MFC_DEFAULTS.h"
#include "_CV_MFC_MFG.h"
#include "_CV_MFC_MFG_2.h"
#include "_CV_TIME_STAMP.h"

class AdpAllInfoCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPALLINFO};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    // The POST delay shown when the environment texts name none.
    static const int kDefaultDelaySOD = 90;

    AdpAllInfoCp();

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // Prints the page from the blocks read; mfcLength is the manufacturing
    // defaults' record length (64 when the record gives 0).
    void print(unsigned char adapterNumber, int mfcLength);

    // The blocks print() shows, as the reads would leave them (the others
    // keep what the constructor or the last process() gave them).
    void setBlocks(const _CV_CTRL_INFO& ctrlInfo, const _CV_MFC_DEFAULTS& mfcDefaults, const _CV_BIOS_DATA& biosData);

    // The "delaySOD" value of environment texts (key=value texts, each ended
    // by a NUL, the list by an empty text), walked within the block; the
    // default when no text names it.
    static int findDelaySOD(const _CV_ENV_DATA& env);

private:
    _CV_CTRL_INFO cvCtrlInfo_;
    _CV_MFC_DEFAULTS cvMfcDef_;
    _CV_TIME_STAMP cvCtrlTime_;
    _CV_MFC_MFG cvMfcMfg_;
    _CV_MFC_MFG_2 cvMfcMfg2_;
    _CV_ENV_DATA cvenvdata_;
    _CV_BIOS_DATA cvBiosData_;
    unsigned char clusterDisable_;
    unsigned char disableSAS_;
    int cvMfg2Ret;
    int delaySOD_;
};

#endif
