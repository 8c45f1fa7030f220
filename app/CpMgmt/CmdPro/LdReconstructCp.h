// -LDRecon: starts a reconstruction of one logical drive (a RAID-level
// migration, with drives added to or removed from its drive group), or
// shows the progress of a running one. Which level changes and drive
// counts are possible is the firmware's decision: the level travels as
// typed and a refusal comes back as the firmware's status.
#ifndef LDRECONSTRUCTCP_H
#define LDRECONSTRUCTCP_H

#include <string>

#include "CommandProcessor.h"
#include "CpSpinUp.h"
#include "RaidLists.h"
#include "TokenIds.h"
#include "_CV_LD_PROGRESS.h"

class LdReconstructParsedObject;
class RaidManager;
class VirtualDisk;

class ParsedObject;

class LdReconstructCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDRECON};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Whether this form changes the controller. The progress displays only read.
    static bool changesController(const ParsedObject& po);

    // The reconstruction request has room for this many drives.
    static constexpr unsigned kMaxReconDrives = 32;
    // Spin-up: the pause between asking again while the firmware is still
    // spinning drives up, and how long it is asked in all before the
    // command gives up (each request itself waits for the drives as well).
    static constexpr unsigned kSpinUpPauseSeconds = CpSpinUp::kPauseSeconds;
    static constexpr unsigned kSpinUpDeadlineSeconds = CpSpinUp::kDeadlineSeconds;

    LdReconstructCp();

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // Spins up the drives of `lists` that are spun down: 0, -1 or the
    // firmware's status (its messages printed).
    int SpinUpDrives(CpController* cpController, ParsedObject* parsedObject, PdListList* lists);

    // The pause of the spin-up retries and of the live display: a sleep of
    // the program. Tests that run the processor in-process put their own.
    typedef void (*PauseFunction)(unsigned seconds);
    static PauseFunction pause_;

    // One line of the live display: the logical drive, a bar of 50 columns
    // ('#' done, '*' still to do, the per cent value in columns 22-26) and
    // the elapsed time. `first` is set until the display has read the
    // progress a second time: a progress of 0 after that means the
    // reconstruction has just finished (shown as 100).
    static std::string progBar(unsigned char ldNumber, const _CV_PROGRESS* progress, bool first);

    // The terminal of the live display (curses in the Solaris build);
    // tests put their own.
    struct Screen {
        void (*start)();
        void (*clear)();
        bool (*escPressed)();
        void (*refresh)();
        void (*stop)();
    };
    static Screen screen_;

    // The live display of -ProgDsply (Solaris build): redrawn every
    // second, the progress read every 15 seconds, until the reconstruction
    // is over or ESC is pressed; the status of the last progress read.
    int displayProgress(CpController* cpController, LdReconstructParsedObject* po);

private:
    // 0 when the controller has logical drives; else, its message printed,
    // -1 for none, the configuration read's status when the list and the
    // configuration cannot both be read (ListedLd), and for a count that
    // cannot be read its status (passStatusOn) or -1.
    static int noLds(RaidManager* rm, int displayId, bool passStatusOn);
    // The logical drive with this target id, after noLds; nullptr, its
    // message printed and *status the outcome, when the controller has
    // none, its configuration cannot be read or its object cannot be read.
    static VirtualDisk* namedLd(RaidManager* rm, unsigned char ldNumber, int displayId, bool passStatusOn, int* status);
    int showProgress(VirtualDisk* vd, unsigned char ldNumber);
    int start(CpController* cpController, LdReconstructParsedObject* po, RaidManager* rm, VirtualDisk* vd,
              int displayId);

    _VD_PROGRESS mrLdProgress_;
};

#endif
