#include "LdOperationCp.h"

#include <cstdio>
#include <cstring>

#include "Adapter.h"
#include "CpController.h"
#include "CpOpening.h"
#include "FirstFailure.h"
#include "ListedLd.h"
#include "TokenIds.h"
#include "CpRegistration.h"
#include "LdOperationParsedObject.h"
#include "LdProgressDisplay.h"
#include "ProgressBarRow.h"
#include "ProgressTerminal.h"
#include "RaidManager.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "VxUtil.h"
#include "_CV_LD_ALLOWED_OPS.h"

static CpRegistration<LdOperationCp> gLdOperationCpReg;

namespace {

// The outcome suffix that ends the line printed before it.
void printOutcome(int status) { PRINT_MESSAGE(status != 0 ? 0x32301 : 0x32300); }

int minutesOf(const _CV_PROGRESS& word) { return word.elapsedSecs / 60; }

int percentOf(const _CV_PROGRESS& word) { return static_cast<int>(ProgressBarRow::percentOf(word)); }

// The firmware target id of a logical drive (its number as users see it).
int targetIdOf(VirtualDisk* vd) {
    VdId* id = vd != nullptr ? dynamic_cast<VdId*>(vd->getId()) : nullptr;
    return id != nullptr ? id->getTargetId() : -1;
}

// The numbers of the logical drives selected: in command-line order, or
// for the whole adapter the model's drives in ascending number. 0, or the
// status of the list's read after its message.
int selectedNumbers(RaidManager* rm, int displayId, const LdOperationParsedObject& po, unsigned char ldCount,
                    std::vector<unsigned char>* numbers) {
    VdList* sorted = nullptr;
    const int listed = ListedLd::list(rm, displayId, &sorted);
    if (listed != 0) return listed;
    rm->sortVdList(sorted);
    numbers->clear();
    if (po.isAllLds()) {
        // Never past the model's list, whatever the firmware's count says.
        for (unsigned int i = 0; i < ldCount && i < sorted->getCount(); ++i) {
            VirtualDisk* vd = sorted->get(static_cast<unsigned char>(i));
            VdId* id = vd != nullptr ? dynamic_cast<VdId*>(vd->getId()) : nullptr;
            numbers->push_back(id != nullptr ? id->getDisplayId() : LdParsedObject::kAllLds);
        }
    } else {
        for (unsigned int i = 0; i < po.getLdCount(); ++i)
            numbers->push_back(po.getLdNumber(static_cast<unsigned char>(i)));
    }
    return 0;
}

}  // namespace

LdOperationCp::LdOperationCp() { std::memset(&mrLdProgress_, 0, sizeof mrLdProgress_); }

bool LdOperationCp::changesController(const ParsedObject& po) {
    const LdOperationParsedObject* p = dynamic_cast<const LdOperationParsedObject*>(&po);
    if (p == nullptr) return true;
    const unsigned short operation = p->getActionId();
    return operation != TOKEN_SHOWPROG && operation != TOKEN_PROGDSPLY && operation != TOKEN_GETSETTING;
}

int LdOperationCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    LdOperationParsedObject* po = opening.parsedObject<LdOperationParsedObject>("LdOperationParsedObject");
    if (po == nullptr) return -1;
    const unsigned short operation = po->getActionId();
    if (operation == TOKEN_PROGDSPLY) {
        std::unique_ptr<ProgressTerminal> terminal = newLiveProgressTerminal();
        return terminal != nullptr ? displayProgress(cpController, *po, *terminal) : 0;
    }

    // Turning background initialisation on or off rewrites the drive's
    // properties: they are read afresh (the dispatcher holds the
    // controller's host lock since before its own snapshot).
    const bool changesProperties = operation == TOKEN_ENBL || operation == TOKEN_DSBL;
    if (changesProperties) {
        if (opening.open(CpOpening::kInitIgnored) != 0) return -1;
    } else if (opening.openManager() != 0) {
        return -1;
    }
    RaidManager* rm = opening.getRaidManager();

    U8 ldCount = 0;
    if (rm->getVdCount(&ldCount) != 0) {
        PRINT_MESSAGE(0x36017, displayId, "LD");
        return -1;
    }
    if (operation == TOKEN_SUSPEND || operation == TOKEN_RESUME) {
        const int status = checkSuspendResume(rm);
        if (status != 0) return status;
    }
    if (ldCount == 0) {
        const int read = ListedLd::confirmNone(rm, displayId);
        if (read != 0) return read;
        PRINT_MESSAGE(0x32004, displayId);
        return -1;
    }
    std::vector<unsigned char> numbers;
    // Without the model's list nothing can be done.
    const int selected = selectedNumbers(rm, displayId, *po, ldCount, &numbers);
    if (selected != 0) return selected;

    // Every selected drive is tried; a drive that failed fails the command
    // even when a later one succeeds (the first failure is the result).
    FirstFailure failures;
    for (unsigned char number : numbers) {
        int status = 0;
        bool present = false;
        const int read = ListedLd::find(rm, displayId, number, &present);
        if (read != 0) return failures.stopAt(read);
        if (!present) {
            status = -1;
        } else {
            VirtualDisk* vd = nullptr;
            status = LdProgressDisplay::lookUp(rm, number, &vd);
            if (status != 0) {
                PRINT_MESSAGE(0x35017, "VD object");
            } else {
                status = processLd(displayId, *po, vd, number);
            }
        }
        failures.note(status);
    }
    return failures.result();
}

int LdOperationCp::checkSuspendResume(RaidManager* rm) {
    Adapter* adapter = nullptr;
    int status = rm->getAdapter(&adapter);
    if (status != 0 || adapter == nullptr) {
        PRINT_MESSAGE(0x1, "Failed To Get Adapter.\n");
        return status != 0 ? status : -1;
    }
    bool supported = false;
    status = adapter->isSuspendResumeBGOpsSupported(supported);
    if (status != 0) return status;
    if (!supported) {
        PRINT_MESSAGE(0x1, "FW Not Allowed Suspend-Resume on BG Operations.\n");
        return -1;
    }
    return 0;
}

int LdOperationCp::processLd(int displayId, const LdOperationParsedObject& po, VirtualDisk* vd,
                             unsigned char ldNumber) {
    const unsigned short command = po.getTokenId();
    const int targetId = targetIdOf(vd);
    switch (po.getActionId()) {
        case TOKEN_START:
            return startOperation(displayId, po, vd, ldNumber, targetId);
        case TOKEN_ABORT:
            return abortOperation(command, vd, ldNumber, targetId);
        case TOKEN_SHOWPROG:
            return showProgress(command, vd, ldNumber, targetId);
        case TOKEN_ENBL:
        case TOKEN_DSBL:
            return setBgi(displayId, po.getActionId() == TOKEN_ENBL, vd, ldNumber, targetId);
        case TOKEN_GETSETTING:
            return showBgiSetting(displayId, vd, ldNumber, targetId);
        case TOKEN_SUSPEND:
        case TOKEN_RESUME:
            return suspendResume(command, po.getActionId() == TOKEN_RESUME, vd, ldNumber);
        default:
            return -1;
    }
}

int LdOperationCp::readProgress(VirtualDisk* vd) {
    std::memset(&mrLdProgress_, 0, sizeof mrLdProgress_);
    const int status = vd->getProgress(&mrLdProgress_);
    if (status != 0) std::memset(&mrLdProgress_, 0, sizeof mrLdProgress_);
    return status;
}

int LdOperationCp::startOperation(int displayId, const LdOperationParsedObject& po, VirtualDisk* vd,
                                  unsigned char ldNumber, int targetId) {
    int status = 0;
    switch (po.getTokenId()) {
        case TOKEN_LDCC: {
            // A query that fails is not an answer: its status is the
            // outcome. A check the firmware does not allow now is not
            // started, and that fails the drive's outcome.
            bool valid = false;
            status = vd->isVdValidToStartCC(&valid);
            if (status != 0 || !valid) {
                PRINT_MESSAGE(0x36042, displayId, static_cast<int>(ldNumber));
                return status != 0 ? status : -1;
            }
            // A state that cannot be read counts as not consistent.
            U8 consistent = 0;
            vd->getConsistentState(&consistent);
            if (consistent == 0 && !po.isForceCC()) {
                PRINT_MESSAGE(0x36041);
                return -1;
            }
            status = vd->startCc();
            PRINT_MESSAGE(0x32302, static_cast<int>(ldNumber), targetId);
            break;
        }
        case TOKEN_LDINIT:
            status = po.isFullInit() ? vd->startFullInit() : vd->startFastInit();
            PRINT_MESSAGE(0x32303, static_cast<int>(ldNumber), targetId);
            break;
        default:
            return -1;
    }
    printOutcome(status);
    return status;
}

int LdOperationCp::abortOperation(unsigned short command, VirtualDisk* vd, unsigned char ldNumber, int targetId) {
    int status = readProgress(vd);
    if (status != 0) {
        PRINT_MESSAGE(0x32317, static_cast<int>(ldNumber));
        PRINT_MESSAGE(0x32301);
        return status;
    }
    const int ld = ldNumber;
    switch (command) {
        case TOKEN_LDCC:
            if ((mrLdProgress_.active & _CV_LD_PROGRESS::kCc) == 0) {
                PRINT_MESSAGE(0x32307, ld);
                return 0;
            }
            status = vd->abortCc();
            PRINT_MESSAGE(0x32304, ld, targetId);
            break;
        case TOKEN_LDBI:
            if ((mrLdProgress_.active & _CV_LD_PROGRESS::kBgi) == 0) {
                PRINT_MESSAGE(0x3230B, ld);
                return 0;
            }
            // The firmware stops a background initialisation with the
            // consistency check's abort.
            status = vd->abortCc();
            PRINT_MESSAGE(0x3231A, ld, targetId);
            break;
        case TOKEN_LDINIT:
            if ((mrLdProgress_.active & _CV_LD_PROGRESS::kFgi) == 0) {
                PRINT_MESSAGE(0x32309, ld);
                return 0;
            }
            status = vd->abortInit();
            PRINT_MESSAGE(0x32305, ld, targetId);
            break;
        default:
            return -1;
    }
    printOutcome(status);
    return status;
}

int LdOperationCp::showProgress(unsigned short command, VirtualDisk* vd, unsigned char ldNumber, int targetId) {
    const int status = readProgress(vd);
    if (status != 0) {
        // On a line of its own: the next drive's line follows.
        PRINT_MESSAGE(0x32317, static_cast<int>(ldNumber));
        PRINT_MESSAGE(0x2);
        return status;
    }
    const int ld = ldNumber;
    const _VD_PROGRESS& p = mrLdProgress_;
    switch (command) {
        case TOKEN_LDCC:
            if ((p.active & _CV_LD_PROGRESS::kCc) == 0) {
                PRINT_MESSAGE(0x32307, ld);
            } else if ((p.pause & _CV_LD_PROGRESS::kCc) != 0) {
                PRINT_MESSAGE(0x1, "LD-CC is in Suspend Stage\n");
            } else {
                PRINT_MESSAGE(0x32306, ld, targetId, percentOf(p.cc), minutesOf(p.cc));
            }
            break;
        case TOKEN_LDINIT:
            // A suspended initialisation shows its figures too.
            if ((p.active & _CV_LD_PROGRESS::kFgi) == 0) {
                PRINT_MESSAGE(0x32309, ld);
            } else {
                PRINT_MESSAGE(0x32308, ld, targetId, percentOf(p.fgi), minutesOf(p.fgi));
            }
            break;
        case TOKEN_LDBI:
            if ((p.active & _CV_LD_PROGRESS::kBgi) == 0) {
                PRINT_MESSAGE(0x3230B, ld);
            } else if ((p.pause & _CV_LD_PROGRESS::kBgi) != 0) {
                PRINT_MESSAGE(0x1, "LD-BGI is in Suspend Stage\n");
            } else {
                PRINT_MESSAGE(0x3230A, ld, targetId, percentOf(p.bgi), minutesOf(p.bgi));
            }
            break;
        default:
            break;
    }
    return 0;
}

int LdOperationCp::setBgi(int displayId, bool enable, VirtualDisk* vd, unsigned char ldNumber, int targetId) {
    int status = vd->beginUpdate();
    if (status != 0) {
        PRINT_MESSAGE(0x32105, displayId, static_cast<int>(ldNumber));
        return status;
    }
    vd->setNoBgi(enable ? 0 : 1);
    status = vd->endUpdate();
    if (status != 0) {
        PRINT_MESSAGE(0x32310, enable ? "Enable" : "Disable", static_cast<int>(ldNumber), displayId);
    } else {
        PRINT_MESSAGE(0x32311, enable ? "Enabled" : "Disabled", static_cast<int>(ldNumber), targetId, displayId);
    }
    return status;
}

int LdOperationCp::showBgiSetting(int displayId, VirtualDisk* vd, unsigned char ldNumber, int targetId) {
    U8 noBgi = 0;
    const int status = vd->getNoBgi(&noBgi);
    if (status != 0) {
        PRINT_MESSAGE(0x32105, displayId, static_cast<int>(ldNumber));
        return status;
    }
    PRINT_MESSAGE(0x32319, noBgi != 0 ? "Disabled" : "Enabled", static_cast<int>(ldNumber), targetId, displayId);
    return 0;
}

int LdOperationCp::suspendResume(unsigned short command, bool resume, VirtualDisk* vd, unsigned char ldNumber) {
    _CV_LD_ALLOWED_OPS allowed{0};
    int status = vd->getVdAllowedOperations(&allowed);
    if (status != 0) {
        PRINT_MESSAGE(0x1, "Fail to Get VD Allowed operation. VD = ");
        PRINT_MESSAGE(0x3, static_cast<int>(ldNumber));
        PRINT_MESSAGE(0x2);
        return status;
    }
    // An initialisation is neither suspended nor resumed here.
    if (command == TOKEN_LDINIT) return 0;
    const _CV_LD_ALLOWED_OPS::Bit bit = resume ? _CV_LD_ALLOWED_OPS::resumeCCBGI : _CV_LD_ALLOWED_OPS::suspendCCBGI;
    const char* what = resume ? "Resume" : "Suspend";
    char text[100];
    if (!allowed.has(bit)) {
        std::snprintf(text, sizeof text, "CC/BGI %s not allowed operation on this VD = ", what);
        PRINT_MESSAGE(0x1, text);
        PRINT_MESSAGE(0x3, static_cast<int>(ldNumber));
        PRINT_MESSAGE(0x2);
        // Nothing was suspended or resumed on this drive: it fails, as a
        // drive's rebuild that cannot be suspended does.
        return -1;
    }
    status = resume ? vd->resumeCCBGI() : vd->suspendCCBGI();
    char head[48];
    std::snprintf(head, sizeof head, "CC/BGI %s operation %s on VD", what, status != 0 ? "failed" : "successful");
    if (status != 0) {
        std::snprintf(text, sizeof text, "%s - %u retCode = 0x%X", head, static_cast<unsigned>(ldNumber),
                      static_cast<unsigned>(status));
    } else {
        std::snprintf(text, sizeof text, "%s - %u ", head, static_cast<unsigned>(ldNumber));
    }
    PRINT_MESSAGE(0x1, text);
    PRINT_MESSAGE(0x2);
    return status;
}

// ---------------------------------------------------------------------------
// The live display

int LdOperationCp::displayProgress(CpController* cpController, const LdOperationParsedObject& po,
                                   ProgressTerminal& terminal) {
    const int displayId = CpOpening(cpController, nullptr).displayId();
    const unsigned short command = po.getTokenId();
    RaidManager* rm = RaidManager::getInstance(cpController != nullptr ? cpController->getController() : nullptr);
    if (rm == nullptr) return -1;
    U8 ldCount = 0;
    if (rm->getVdCount(&ldCount) != 0) return -1;
    if (ldCount == 0) {
        const int read = ListedLd::confirmNone(rm, displayId);
        if (read != 0) return read;
        PRINT_MESSAGE(0x32004, displayId);
        return -1;
    }
    std::vector<unsigned char> numbers;
    const int selected = selectedNumbers(rm, displayId, po, ldCount, &numbers);
    if (selected != 0) return selected;

    // One flag and one row per position of the selection, however long.
    const std::size_t positions = numbers.size();
    std::vector<bool> leftOut(positions, false);
    int result = 0;
    unsigned running = 0;
    bool idle = false;
    for (std::size_t i = 0; i < positions; ++i) {
        const int ld = numbers[i];
        bool present = false;
        const int read = ListedLd::find(rm, displayId, numbers[i], &present);
        if (read != 0) return read;
        if (!present) {
            leftOut[i] = true;
            continue;
        }
        VirtualDisk* vd = nullptr;
        if (LdProgressDisplay::lookUp(rm, numbers[i], &vd) != 0) continue;
        result = readProgress(vd);
        const _VD_PROGRESS& p = mrLdProgress_;
        bool runs = false;
        switch (command) {
            case TOKEN_LDCC:
                runs = (p.active & _CV_LD_PROGRESS::kCc) != 0 && (p.pause & _CV_LD_PROGRESS::kCc) == 0;
                if (!runs) {
                    if ((p.pause & _CV_LD_PROGRESS::kCc) != 0) PRINT_MESSAGE(0x1, "LD-CC is in Suspend Stage\n");
                    PRINT_MESSAGE(0x32307, ld);
                }
                break;
            case TOKEN_LDINIT:
                runs = (p.active & _CV_LD_PROGRESS::kFgi) != 0;
                if (!runs) PRINT_MESSAGE(0x32309, ld);
                break;
            default:
                runs = (p.active & _CV_LD_PROGRESS::kBgi) != 0 && (p.pause & _CV_LD_PROGRESS::kBgi) == 0;
                if (!runs) {
                    if ((p.pause & _CV_LD_PROGRESS::kBgi) != 0) PRINT_MESSAGE(0x1, "LD-BGI is in Suspend Stage\n");
                    PRINT_MESSAGE(0x3230B, ld);
                }
                break;
        }
        if (runs) {
            ++running;
        } else {
            leftOut[i] = true;
            idle = true;
        }
    }
    // Time to read those messages before the screen is cleared.
    if (idle) terminal.pause(5);
    if (running == 0) return 0;

    const std::uint32_t bit = command == TOKEN_LDCC     ? _CV_LD_PROGRESS::kCc
                              : command == TOKEN_LDINIT ? _CV_LD_PROGRESS::kFgi
                                                        : _CV_LD_PROGRESS::kBgi;
    LdProgressDisplay::Follow follow{
        kPollingInterval, 0xFF,
        [&](VirtualDisk* vd, _CV_PROGRESS* row, bool* runs) {
            const int status = readProgress(vd);
            const _VD_PROGRESS& p = mrLdProgress_;
            if ((p.active & bit) != 0) {
                *row = command == TOKEN_LDCC ? p.cc : command == TOKEN_LDINIT ? p.fgi : p.bgi;
                *runs = true;
            } else {
                row->progress = 0xFFFF;
            }
            return status;
        },
        &ProgressBarRow::format};
    return LdProgressDisplay::run(rm, terminal, numbers, leftOut, follow, result);
}
