// -AdpAllInfo: the long adapter page of each selected controller. Reads the
// manufacturing data, environment texts, OEM reply, manufacturing defaults,
// BIOS data, controller information, clock and second manufacturing block
// with its own commands (not through the RAID model's caches) and prints
// them; nothing is written to the controller.
#ifndef ADPALLINFOCP_H
#define ADPALLINFOCP_H

#include "AdpAllInfoBlocks.h"
#include "CommandProcessor.h"
#include "TokenIds.h"

class Controller;

class AdpAllInfoCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPALLINFO};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    // The POST delay shown when the environment texts name none.
    static const int kDefaultDelaySOD = AdpAllInfoBlocks::kDefaultDelaySOD;

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // The read step: every block, in the firmware's order. 0, or the status
    // of the read that ends the command (its message shown).
    int read(Controller* controller, int displayId);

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
    AdpAllInfoBlocks blocks_;
};

#endif
