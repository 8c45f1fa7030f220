/*
 * Carries out one request on a single logical drive: start a reconstruction, print its progress
 * once, or draw a live progress line. process picks the path, and all three resolve the typed
 * number through namedLd, which checks the count, then the list, then fetches the object. start
 * gathers the named drives, checks those to be added, spins them up and then sends the request.
 * Both progress paths read into mrLdProgress_, so it holds the latest read. pause_ and screen_ are
 * static and thus shared by all instances.
 */
#include "LdReconstructCp.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpUtil.h"
#include "ListedDrive.h"
#include "ListedLd.h"
#include "Pause.h"
#include "TokenIds.h"
#include "ProgressBarRow.h"
#include "CpRegistration.h"
#include "EnclSlotId.h"
#include "HostPlatform.h"
#include "LdReconstructParsedObject.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "TdxData.h"
#include "TdxStat.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "VxFormat.h"
#include "VxUtil.h"
#include "_CV_PD_STATE.h"

static CpRegistration<LdReconstructCp> gLdReconstructCpReg;

namespace {

// What a drive that is not free is, as a refusal names it.
const char* stateName(U16 state) {
    // The result completes the sentence "The drive at Enclosure - x, Slot - y is ...", so each
    // text must read on from "is". States without a case of their own get the general wording.
    switch (state) {
        case kPdUnconfiguredBad:
            return "unconfigured bad";
        case kPdHotSpare:
        case kPdHotSpareShielded:
            return "a hot spare";
        case kPdOnline:
        case kPdOffline:
        case kPdFailed:
        case kPdRebuild:
        case kPdCopyback:
        case kPdConfiguredShielded:
            return "a member of a drive group";
        case kPdJbod:
            return "a JBOD drive";
        default:
            return "not unconfigured good";
    }
}

// Encryption type of a logical drive secured by its drives.
const unsigned char kFdeEncryption = 1;

// The live display reads the progress every this many seconds.
const unsigned kReadPeriod = 15;

}  // namespace

LdReconstructCp::PauseFunction LdReconstructCp::pause_ = &waitSeconds;

// LdReconstructCp::screen_ is the host's: solaris/LdReconstructScreen.cpp,
// linux/LdReconstructScreen.cpp.

LdReconstructCp::LdReconstructCp() { std::memset(&mrLdProgress_, 0, sizeof mrLdProgress_); }

VirtualDisk* LdReconstructCp::namedLd(RaidManager* rm, unsigned char ldNumber, int displayId, bool passStatusOn,
                                      int* status) {
    *status = noLds(rm, displayId, passStatusOn);
    if (*status != 0) return nullptr;
    bool present = false;
    *status = ListedLd::find(rm, displayId, ldNumber, &present);
    if (*status != 0) return nullptr;
    *status = -1;
    // The -1 set just above is the outcome both here and when the object cannot be fetched. It
    // becomes 0 only once vd is valid, so a caller can test the pointer alone and return the
    // status.
    if (!present) return nullptr;
    VdIdTdx id(ldNumber, ldNumber, 0xFFFF);
    VirtualDisk* vd = nullptr;
    if (rm->getVd(&id, &vd) != 0 || vd == nullptr) {
        PRINT_MESSAGE(0x35017, "VD object");
        return nullptr;
    }
    *status = 0;
    return vd;
}

bool LdReconstructCp::changesController(const ParsedObject& po) {
    const LdReconstructParsedObject* p = dynamic_cast<const LdReconstructParsedObject*>(&po);
    // An object of another type counts as changing the controller, as does any operation other
    // than the two displays. An operation added later is therefore treated as a change until it is
    // listed here.
    return p == nullptr || (p->getOperation() != TOKEN_SHOWPROG && p->getOperation() != TOKEN_PROGDSPLY);
}

int LdReconstructCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    LdReconstructParsedObject* po = opening.parsedObject<LdReconstructParsedObject>("LdRecnPoPtr");
    if (po == nullptr) return -1;
    // Handled before openManager because displayProgress makes its own opening and looks up the
    // drive itself.
    if (po->getOperation() == TOKEN_PROGDSPLY) {
        // Where the host has no live display there is nothing to show.
        if (!hostPlatform().liveProgress) return 0;
        return displayProgress(cpController, po);
    }

    if (opening.openManager() != 0) return -1;
    RaidManager* rm = opening.getRaidManager();
    const unsigned char ldNumber = po->getLdNum();
    int found = 0;
    // With false, a count that cannot be read ends as -1 here; the live display passes true and
    // returns the read's own status.
    VirtualDisk* vd = namedLd(rm, ldNumber, displayId, false, &found);
    if (vd == nullptr) return found;
    if (po->getOperation() == TOKEN_SHOWPROG) return showProgress(vd, ldNumber);
    if (po->getOperation() == TOKEN_START) return start(cpController, po, rm, vd, displayId);
    return 0;
}

int LdReconstructCp::noLds(RaidManager* rm, int displayId, bool passStatusOn) {
    U8 count = 0;
    const int status = rm->getVdCount(&count);
    if (status != 0) {
        PRINT_MESSAGE(0x32001, displayId);
        return passStatusOn ? status : -1;
    }
    if (count != 0) return 0;
    // A list that reads empty stops the command: nothing is looked up or
    // started on a logical drive the run has said is not there.
    const int read = ListedLd::confirmNone(rm, displayId);
    // The "none" message is printed only after this second check agrees with the count of 0.
    // Otherwise the check's status goes back instead.
    if (read != 0) return read;
    PRINT_MESSAGE(0x32004, displayId);
    return -1;
}

int LdReconstructCp::showProgress(VirtualDisk* vd, unsigned char ldNumber) {
    const int status = vd->getProgress(&mrLdProgress_);
    if (status != 0) {
        PRINT_MESSAGE(0x32317, static_cast<int>(ldNumber));
        PRINT_MESSAGE(0x2);
        return status;
    }
    if ((mrLdProgress_.active & _CV_LD_PROGRESS::kRecon) != 0) {
        // The target id is shown only if the id has the expected type; otherwise the typed number
        // stands in for it.
        VdId* id = dynamic_cast<VdId*>(vd->getId());
        const int targetId = id != nullptr ? id->getTargetId() : ldNumber;
        // Progress runs from 0 to 65535 and the division rounds down: 32768 gives 50, 65534 gives
        // 99, and only 65535 gives 100. Minutes round down too, so 125 seconds print as 2.
        PRINT_MESSAGE(0x3230C, static_cast<int>(ldNumber), targetId,
                      static_cast<int>(mrLdProgress_.recon.progress * 100u / 65535u),
                      static_cast<int>(mrLdProgress_.recon.elapsedSecs / 60u));
    } else {
        PRINT_MESSAGE(0x3230D, static_cast<int>(ldNumber));
    }
    return status;
}

int LdReconstructCp::start(CpController* cpController, LdReconstructParsedObject* po, RaidManager* rm, VirtualDisk* vd,
                           int displayId) {
    const unsigned short addRem = po->addOrRem();
    // With neither add nor remove, this is a change of level alone: the drive loop is skipped and
    // the request carries an empty list.
    const bool changesDrives = addRem == TOKEN_ADD || addRem == TOKEN_RMV;
    EnclSlotIdList* named = po->getEnclSlotIdList();
    // The request names at most 32 drives: a longer list is refused before
    // anything is looked up or sent.
    if (changesDrives && named != nullptr && named->getCount() > kMaxReconDrives) {
        PRINT_MESSAGE(0x36017, displayId, "LD reconstruction");
        return -1;
    }
    PdList drives(4);
    std::string notFree;
    if (changesDrives && named != nullptr) {
        // The count is at most 32 here, so narrowing the index to unsigned char loses nothing.
        for (unsigned int i = 0; i < named->getCount(); ++i) {
            EnclSlotId* es = named->get(static_cast<unsigned char>(i));
            if (es == nullptr) return -1;
            unsigned short enclId = 0;
            PhysicalDevice* pd = nullptr;
            const int valid =
                ListedDrive::look(*this, cpController, rm, es->getEnclId(), es->getSlotNumber(), &enclId, &pd);
            if (valid != 0) return valid;
            // The lookup can return 0 and still leave no drive, so the pointer needs its own test
            // before use.
            if (pd == nullptr) {
                PRINT_MESSAGE(0x36017, displayId, "LD reconstruction");
                return -1;
            }
            if (addRem == TOKEN_ADD) {
                // Only a free drive joins: should the firmware refuse, the
                // first drive that is not free is said to be why.
                U16 state = kPdUnconfiguredGood;
                // Testing notFree first keeps the earliest drive that is not free. This does not
                // stop the command: the text is held back until the firmware has answered.
                if (notFree.empty() && pd->getFwState(&state) == 0 && state != kPdUnconfiguredGood) {
                    notFree = vxFormat("The drive at Enclosure - %s, Slot - %d is %s", getEnclIdStr(enclId),
                                       static_cast<int>(es->getSlotNumber()), stateName(state));
                }
                PdList members(32);
                VdId* id = dynamic_cast<VdId*>(vd->getId());
                const U8 target = static_cast<U8>(id != nullptr ? id->getTargetId() & 0xFFu : po->getLdNum());
                rm->getPdListInLd(&members, target);
                // Block size and drive kind are judged against drives already in the logical
                // drive, so both checks need at least one member. The first member's block size
                // stands for them all.
                if (members.getCount() != 0 && members.get(0) != nullptr) {
                    U16 reference = 0;
                    U16 blockSize = 0;
                    members.get(0)->getBlockSize(&reference);
                    pd->getBlockSize(&blockSize);
                    if (blockSize != reference) {
                        PRINT_MESSAGE(0x1, "Reconstruction operation failed due to sector size mismatch.");
                        return -1;
                    }
                    // The controller's rules for mixing drive kinds (SAS and
                    // SATA, HDD and SSD) hold for an added drive as for a
                    // new logical drive.
                    if (!rm->isPDCompatibleWithPDlist(pd, &members)) {
                        PRINT_MESSAGE(0x3231B, getEnclIdStr(enclId), static_cast<int>(es->getSlotNumber()),
                                      static_cast<int>(po->getLdNum()));
                        return -1;
                    }
                }
                U8 encryption = 0;
                U16 secured = 0;
                vd->getEncryptionType(&encryption);
                pd->getPDSecuredState(&secured);
                // A secured drive may join a logical drive without FDE encryption only with the
                // force option, as its data would be lost. With encryption 0 and secured 1 the
                // command stops here; with encryption 1 it goes on.
                if (encryption != kFdeEncryption && secured == 1 && !po->forceLD_) {
                    PRINT_MESSAGE(0x35089, displayId);
                    return -1;
                }
            }
            // Drives to be removed arrive here straight from the lookup, as the checks above apply
            // to added ones.
            drives.add(pd);
        }
    }
    const U8 mode = addRem == TOKEN_ADD ? 1 : (addRem == TOKEN_RMV ? 2 : 0);
    // Spin-up comes before the request so that joining drives are running when it is sent. If it
    // fails, no reconstruction is started.
    if (mode == 1) {
        PdListList lists(4);
        lists.add(&drives);
        const int spun = SpinUpDrives(cpController, po, &lists);
        if (spun != 0) return spun;
    }
    const int status = vd->startRecons(po->getRaid(), mode, &drives, 0);
    PRINT_MESSAGE(status != 0 ? 0x3230F : 0x3230E);
    // The reason is added only after a refusal, for example "The drive at Enclosure - 252, Slot -
    // 3 is a hot spare; only an unconfigured good drive is added to Virtual Drive 1." If the
    // firmware accepts, notFree is dropped.
    if (status != 0 && !notFree.empty()) PRINT_MESSAGE(0x3231C, notFree.c_str(), static_cast<int>(po->getLdNum()));
    return status;
}

int LdReconstructCp::SpinUpDrives(CpController* cpController, ParsedObject* parsedObject, PdListList* lists) {
    // The parsed object supplies nothing but the adapter number for the message, so a null one is
    // accepted and shown as 0.
    const int displayId = parsedObject != nullptr ? parsedObject->getDisplayControllerId() : 0;
    RaidManager* rm = RaidManager::getInstance(cpController->getController());
    if (rm == nullptr) {
        PRINT_MESSAGE(0x30021, displayId);
        return -1;
    }
    return CpSpinUp::spinUp(rm, lists, pause_);
}

std::string LdReconstructCp::progBar(unsigned char ldNumber, const _CV_PROGRESS* progress, bool first) {
    unsigned value = static_cast<unsigned char>(progress->progress * 100u / 65535u);
    // A progress of 0 draws as 0 while first is set and as 100 afterwards, so the caller must
    // clear first before drawing the second read.
    if (progress->progress == 0 && !first) value = 100;
    // The number has at most three digits, so with nine spaces on either side the text fits in 32
    // bytes.
    char head[32];
    std::snprintf(head, sizeof head, "         %2d         ", static_cast<int>(ldNumber));
    return head + ProgressBarRow::bar(value, '*') + ProgressBarRow::elapsed(progress->elapsedSecs);
}

int LdReconstructCp::displayProgress(CpController* cpController, LdReconstructParsedObject* po) {
    CpOpening opening(cpController, po);
    const int displayId = opening.displayId();
    if (opening.openManager() != 0) return -1;
    RaidManager* rm = opening.getRaidManager();
    const unsigned char ldNumber = po->getLdNum();
    int found = 0;
    VirtualDisk* vd = namedLd(rm, ldNumber, displayId, true, &found);
    if (vd == nullptr) return found;
    int result = vd->getProgress(&mrLdProgress_);
    if ((mrLdProgress_.active & _CV_LD_PROGRESS::kRecon) == 0) {
        PRINT_MESSAGE(0x3230D, static_cast<int>(ldNumber));
        // The message is printed before the screen starts, and the five seconds leave time to read
        // it. The loop below then reads once more and, if still nothing runs, draws one line and
        // ends.
        pause_(5);
    }
    bool first = true;
    screen_.start();
    PRINT_MESSAGE(0x32315);
    _CV_PROGRESS shown = mrLdProgress_.recon;
    for (unsigned tick = 0;; ++tick) {
        bool done = true;
        PRINT_MESSAGE(0x2);
        screen_.clear();
        PRINT_MESSAGE(0x32316);
        PRINT_MESSAGE(0x32318);
        // Reads fall on ticks 0, 15, 30 and so on. In between, the elapsed time is advanced
        // locally so the clock keeps moving, and it stops at 0xFFFF rather than wrapping round.
        // Such a tick cannot tell that the work is over, so done is cleared.
        if (tick % kReadPeriod != 0) {
            if (shown.elapsedSecs != 0xFFFF) ++shown.elapsedSecs;
            done = false;
        } else {
            result = vd->getProgress(&mrLdProgress_);
            // Cleared from tick 15 on, before the line is drawn, so a 0 from that read already
            // shows as 100.
            if (tick > 0) first = false;
            if ((mrLdProgress_.active & _CV_LD_PROGRESS::kRecon) != 0) done = false;
            shown = mrLdProgress_.recon;
        }
        PRINT_MESSAGE(0x1, progBar(ldNumber, &shown, first).c_str());
        PRINT_MESSAGE(0x16);
        // Tested after the line is printed, so the last state read is written before the loop
        // ends.
        if (done || screen_.escPressed()) break;
        screen_.refresh();
        pause_(1);
    }
    // Both ways out of the loop come through here, pairing stop with start. A return added inside
    // the loop would skip it.
    screen_.stop();
    return result;
}
