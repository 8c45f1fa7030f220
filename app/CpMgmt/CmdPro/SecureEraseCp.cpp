#include "SecureEraseCp.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "LdProgressDisplay.h"
#include "ListedLd.h"
#include "ListedDrive.h"
#include "PdProgressBar.h"
#include "PhysicalDevice.h"
#include "ProgressBarRow.h"
#include "ProgressTerminal.h"
#include "RaidManager.h"
#include "SecureErasePo.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "VxUtil.h"
#include "_CV_LD_ALLOWED_OPS.h"
#include "_CV_PD_PROGRESS.h"

static CpRegistration<SecureEraseCp> gSecureEraseCpReg;

namespace {

// Firmware state of an unconfigured good drive, and the logical-drive state offline.
const U16 kUnconfiguredGood = 0;
const U8 kLdOffline = 0;
// The live display reads the controller every this many passes (seconds).
const unsigned kPollingInterval = 15;
const int kEscKey = 27;
// A progress word that marks an erase that has ended.
const unsigned short kEnded = 0xFFFF;

// The firmware's code of an erase type.
U8 eraseCode(unsigned short eraseType) {
    switch (eraseType) {
        case TOKEN_NORMAL:
            return 1;
        case TOKEN_THOROUGH:
            return 2;
        default:
            return 0;
    }
}

int percentOf(const _CV_PROGRESS& word) { return static_cast<int>(ProgressBarRow::percentOf(word)); }
int minutesOf(const _CV_PROGRESS& word) { return word.elapsedSecs / 60; }

void tick(_CV_PROGRESS& word) {
    if (word.elapsedSecs != 0xFFFF) ++word.elapsedSecs;
}

// The numbers the command acts on, in order: the typed ones, or with -LALL
// every logical drive of the sorted list. 0, or the status of the list's
// read after its message.
int numbersOf(RaidManager* rm, int displayId, const SecureErasePo& po, unsigned ldCount,
              std::vector<unsigned char>* numbers) {
    if (!po.isAllLds()) {
        for (unsigned i = 0; i < po.getLdCount(); ++i)
            numbers->push_back(po.getLdNumber(static_cast<unsigned char>(i)));
        return 0;
    }
    VdList* list = nullptr;
    const int listed = ListedLd::list(rm, displayId, &list);
    if (listed != 0) return listed;
    rm->sortVdList(list);
    for (unsigned i = 0; i < ldCount && i < list->getCount(); ++i) {
        VirtualDisk* vd = list->get(static_cast<unsigned char>(i));
        VdId* id = vd != nullptr ? dynamic_cast<VdId*>(vd->getId()) : nullptr;
        if (id != nullptr) numbers->push_back(id->getDisplayId());
    }
    return 0;
}

// A start or stop of a logical drive's erase: the allowed-operation bit it
// needs and its messages (not allowed, failed, done).
struct LdStep {
    _CV_LD_ALLOWED_OPS::Bit bit;
    unsigned notAllowed;
    unsigned failed;
    unsigned done;
};

// Sends the step where the logical drive's allowed-operation word has its
// bit: 0 (done, or not allowed, each reported; `refused` tells which) or the
// status that ends the command. A word that cannot be read is a failure,
// never taken for "not allowed"; a controller that does not report allowed
// operations allows every one.
int allowedThen(VirtualDisk* vd, int displayId, int ld, const LdStep& step, const std::function<int()>& send,
                bool* refused) {
    _CV_LD_ALLOWED_OPS ops;
    ops.word = 0xFFFFFFFFu;
    int status = vd->getVdAllowedOperations(&ops);
    if (status != 0) PRINT_MESSAGE(0x378C1, displayId, ld);
    *refused = status == 0 && !ops.has(step.bit);
    if (*refused) {
        PRINT_MESSAGE(step.notAllowed, displayId, ld);
        return 0;
    }
    if (status == 0) status = send();
    PRINT_MESSAGE(status != 0 ? step.failed : step.done, displayId, ld);
    return status;
}

// One drive line of the live display.
std::string driveLine(unsigned short enclId, unsigned char slot, const _CV_PROGRESS& word, bool failed) {
    // The rebuild's form of the line: an ended erase shows 100, a zero word 0.
    return PdProgressBar::line(PdProgressBar::kRebuild, enclId, slot, word, true, failed);
}

// One logical-drive line of the live display.
std::string ldLine(unsigned char number, const _CV_PROGRESS& word) {
    char head[32];
    std::snprintf(head, sizeof head, "         %2d         ", static_cast<int>(number));
    return head + ProgressBarRow::bar(ProgressBarRow::percentOf(word), '*') + ProgressBarRow::elapsed(word.elapsedSecs);
}

}  // namespace

bool SecureEraseCp::changesController(const ParsedObject& po) {
    const SecureErasePo* p = dynamic_cast<const SecureErasePo*>(&po);
    return p == nullptr || p->getActionId() == TOKEN_START || p->getActionId() == TOKEN_STOP;
}

int SecureEraseCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    SecureErasePo* po = opening.parsedObject<SecureErasePo>("SecureErasePo *");
    if (po == nullptr) return -1;
    const unsigned short action = po->getActionId();
    if (action == TOKEN_PROGDSPLY) {
        std::unique_ptr<ProgressTerminal> terminal = newLiveProgressTerminal();
        return terminal != nullptr ? displayProgress(cpController, po, *terminal) : 0;
    }
    // An erase overwrites the data for good: without -Force nothing is sent.
    if (action == TOKEN_START && !po->isForced()) {
        PRINT_MESSAGE(0x3610D);
        return -1;
    }
    if (opening.open(CpOpening::kInitSkipped) != 0) return -1;
    RaidManager* rm = opening.getRaidManager();
    const int displayId = opening.displayId();
    if (po->getLdCount() == 0) return drives(cpController, rm, *po, displayId);
    return logicalDrives(rm, *po, displayId);
}

int SecureEraseCp::drives(CpController* cpController, RaidManager* rm, const SecureErasePo& po, int displayId) {
    const std::vector<EnclSlotId>* list = po.getEnclSlotIdList();
    if (list == nullptr) return 0;
    const unsigned short action = po.getActionId();
    // A start skips a drive in the wrong state and a stop one whose erase
    // may not be stopped; each goes on with the list, but the run then ends
    // with -1: not every listed drive is being erased, or has stopped.
    bool allDone = true;
    for (const EnclSlotId& entry : *list) {
        unsigned short enclId = 0;
        const unsigned char slot = entry.getSlotNumber();
        PhysicalDevice* pd = nullptr;
        const int found = ListedDrive::find(*this, cpController, rm, displayId, entry, &enclId, &pd);
        if (found != 0) return found;
        if (action == TOKEN_START) {
            U16 state = 0xFF;
            const int read = pd->getFwState(&state);
            // A drive whose state cannot be read is not started.
            if (read != 0) {
                PRINT_MESSAGE(0x3360D, displayId, getEnclIdStr(enclId), slot);
                return read;
            }
            if (state != kUnconfiguredGood) {
                PRINT_MESSAGE(0x3360B, displayId, getEnclIdStr(enclId), slot);
                allDone = false;
                continue;
            }
            const int status =
                pd->startSecureErase(eraseCode(po.geteraseType()), po.geterasePatternA(), po.geterasePatternB());
            if (status != 0) {
                PRINT_MESSAGE(0x3360D, displayId, getEnclIdStr(enclId), slot);
                return status;
            }
            PRINT_MESSAGE(0x3360F, displayId, getEnclIdStr(enclId), slot);
            continue;
        }
        _PD_PROGRESS record;
        std::memset(&record, 0, sizeof record);
        // A progress that cannot be read is a failure, not an idle drive.
        if (pd->getProgress(&record) != 0) {
            PRINT_MESSAGE(0x33611, displayId, getEnclIdStr(enclId), slot);
            return -1;
        }
        const bool running = (record.active & _CV_PD_PROGRESS::kErase) != 0;
        if (!running) {
            PRINT_MESSAGE(0x33612, getEnclIdStr(enclId), slot);
            continue;
        }
        if (action == TOKEN_SHOWPROG) {
            PRINT_MESSAGE(0x33613, getEnclIdStr(enclId), slot, percentOf(record.clear), minutesOf(record.clear));
            continue;
        }
        // A word that cannot be read is a failure, never "not allowed"; a
        // stop that is not allowed leaves the erase running, so the run then
        // ends with -1.
        bool allowed = false;
        const int read = pd->isStopSecureEraseAllowed(&allowed);
        if (read != 0) {
            PRINT_MESSAGE(0x378C0, displayId, getEnclIdStr(enclId), slot);
            PRINT_MESSAGE(0x3360E, displayId, getEnclIdStr(enclId), slot);
            return read;
        }
        if (!allowed) {
            PRINT_MESSAGE(0x33614, displayId, getEnclIdStr(enclId), slot);
            allDone = false;
            continue;
        }
        const int status = pd->stopSecureErase();
        if (status != 0) {
            PRINT_MESSAGE(0x3360E, displayId, getEnclIdStr(enclId), slot);
            return status;
        }
        PRINT_MESSAGE(0x33610, displayId, getEnclIdStr(enclId), slot);
    }
    return allDone ? 0 : -1;
}

int SecureEraseCp::readLdProgress(VirtualDisk* vd) {
    std::memset(&cvLdProgress_, 0, sizeof cvLdProgress_);
    return vd->getProgress(&cvLdProgress_);
}

int SecureEraseCp::logicalDrives(RaidManager* rm, const SecureErasePo& po, int displayId) {
    U8 ldCount = 0;
    if (rm->getVdCount(&ldCount) != 0) {
        PRINT_MESSAGE(0x36017, displayId, "LD");
        return -1;
    }
    if (ldCount == 0) {
        const int read = ListedLd::confirmNone(rm, displayId);
        if (read != 0) return read;
        PRINT_MESSAGE(0x32004, displayId);
        return -1;
    }
    std::vector<unsigned char> numbers;
    const int listed = numbersOf(rm, displayId, po, ldCount, &numbers);
    if (listed != 0) return listed;
    const unsigned short action = po.getActionId();
    // A start reports a logical drive it cannot start and goes on with the
    // list, but the run then ends with -1: not every listed drive is being
    // erased. A stop that names a logical drive the adapter does not have,
    // or one whose erase may not be stopped, fails the run the same way.
    const bool start = action == TOKEN_START;
    bool allDone = true;
    for (unsigned char number : numbers) {
        const int ld = number;
        if (!po.isAllLds()) {
            bool present = false;
            const int read = ListedLd::find(rm, displayId, number, &present);
            if (read != 0) return read;
            if (!present) {
                if (start || action == TOKEN_STOP) allDone = false;
                continue;
            }
        }
        VirtualDisk* vd = nullptr;
        if (LdProgressDisplay::lookUp(rm, number, &vd) != 0) {
            PRINT_MESSAGE(0x35017, "VD object");
            if (start) allDone = false;
            continue;
        }
        if (action == TOKEN_START) {
            U8 state = kLdOffline;
            const int read = vd->getState(&state);
            // A logical drive whose state cannot be read is not started.
            if (read != 0) {
                PRINT_MESSAGE(0x3700C, displayId, ld);
                return read;
            }
            if (state == kLdOffline) {
                PRINT_MESSAGE(0x3700A, displayId, ld);
                allDone = false;
                continue;
            }
            const LdStep step = {_CV_LD_ALLOWED_OPS::startSecureEraseNonSED, 0x3700B, 0x3700C, 0x3700D};
            bool refused = false;
            const int status = allowedThen(
                vd, displayId, ld, step,
                [&] {
                    return vd->startSecureErase(eraseCode(po.geteraseType()), po.LdDel_ ? 1 : 0, po.geterasePatternA(),
                                                po.geterasePatternB());
                },
                &refused);
            if (status != 0) return status;
            if (refused) allDone = false;
            continue;
        }
        // A progress that cannot be read is a failure, not an idle drive.
        if (readLdProgress(vd) != 0) {
            PRINT_MESSAGE(0x37013, displayId, ld);
            return -1;
        }
        const bool running = (cvLdProgress_.active & _CV_LD_PROGRESS::kErase) != 0;
        if (!running) {
            PRINT_MESSAGE(0x37011, ld);
            continue;
        }
        if (action == TOKEN_SHOWPROG) {
            PRINT_MESSAGE(0x37012, ld, ld, percentOf(cvLdProgress_.cc), minutesOf(cvLdProgress_.cc));
            continue;
        }
        const LdStep stop = {_CV_LD_ALLOWED_OPS::stopSecureEraseNonSED, 0x3700E, 0x3700F, 0x37010};
        bool refused = false;
        const int status = allowedThen(
            vd, displayId, ld, stop, [vd] { return vd->stopSecureErase(); }, &refused);
        if (status != 0) return status;
        if (refused) allDone = false;
    }
    return allDone ? 0 : -1;
}

// ---------------------------------------------------------------------------
// The live display

int SecureEraseCp::displayProgress(CpController* cpController, SecureErasePo* po, ProgressTerminal& terminal) {
    const int displayId = CpOpening(cpController, nullptr).displayId();
    if (po == nullptr) {
        PRINT_MESSAGE(0x11, displayId, "SecErasePoPtr");
        return -1;
    }
    RaidManager* rm = RaidManager::getInstance(cpController != nullptr ? cpController->getController() : nullptr);
    if (rm == nullptr) return -1;
    if (po->getLdCount() == 0) return followDrives(cpController, rm, *po, displayId, terminal);
    return followLogicalDrives(rm, *po, displayId, terminal);
}

int SecureEraseCp::followDrives(CpController* cpController, RaidManager* rm, const SecureErasePo& po, int displayId,
                                ProgressTerminal& terminal) {
    struct Line {
        PhysicalDevice* pd;
        unsigned short enclId;
        unsigned char slot;
        _CV_PROGRESS word;
        bool failed;
    };
    std::vector<Line> lines;
    bool notice = false;
    const std::vector<EnclSlotId>* list = po.getEnclSlotIdList();
    for (unsigned i = 0; list != nullptr && i < list->size(); ++i) {
        unsigned short enclId = 0;
        const unsigned char slot = (*list)[i].getSlotNumber();
        PhysicalDevice* pd = nullptr;
        const int found = ListedDrive::find(*this, cpController, rm, displayId, (*list)[i], &enclId, &pd);
        if (found != 0) return found;
        _PD_PROGRESS record;
        std::memset(&record, 0, sizeof record);
        if (pd->getProgress(&record) != 0) {
            PRINT_MESSAGE(0x33611, displayId, getEnclIdStr(enclId), slot);
            return -1;
        }
        if ((record.active & _CV_PD_PROGRESS::kErase) != 0) {
            lines.push_back(Line{pd, enclId, slot, _CV_PROGRESS{0, 0}, false});
        } else {
            PRINT_MESSAGE(0x33612, getEnclIdStr(enclId), slot);
            notice = true;
        }
    }
    // The notices stay readable for a while before the screen is cleared.
    if (notice) terminal.pause(5);
    if (lines.empty()) return 0;

    int result = 0;
    terminal.start();
    for (unsigned pass = 0;; ++pass) {
        bool breaking = true;
        terminal.clearScreen();
        PRINT_MESSAGE(0x33615);
        PRINT_MESSAGE(0x33100);
        for (Line& line : lines) {
            if (pass % kPollingInterval == 0) {
                _PD_PROGRESS record;
                std::memset(&record, 0, sizeof record);
                result = line.pd->getProgress(&record);
                if (result != 0) {
                    tick(line.word);
                    line.failed = true;
                } else {
                    if ((record.active & _CV_PD_PROGRESS::kErase) != 0) {
                        line.word = record.clear;
                        breaking = false;
                    } else {
                        line.word.progress = kEnded;
                    }
                    line.failed = false;
                }
            } else {
                if (line.word.progress != kEnded) tick(line.word);
                breaking = false;
            }
            terminal.draw(driveLine(line.enclId, line.slot, line.word, line.failed).c_str());
        }
        PRINT_MESSAGE(0x16);
        if (breaking) break;
        if (terminal.keyWaiting() && terminal.readKey() == kEscKey) break;
        terminal.refresh();
        terminal.pause(1);
    }
    terminal.clearScreen();
    terminal.stop();
    return result;
}

int SecureEraseCp::followLogicalDrives(RaidManager* rm, const SecureErasePo& po, int displayId,
                                       ProgressTerminal& terminal) {
    U8 ldCount = 0;
    if (rm->getVdCount(&ldCount) != 0) return -1;
    if (ldCount == 0) {
        const int read = ListedLd::confirmNone(rm, displayId);
        if (read != 0) return read;
        PRINT_MESSAGE(0x32004, displayId);
        return -1;
    }
    std::vector<unsigned char> numbers;
    const int listed = numbersOf(rm, displayId, po, ldCount, &numbers);
    if (listed != 0) return listed;
    // One flag and one line per position of the selection, however many
    // numbers were typed.
    const std::size_t positions = numbers.size();
    std::vector<bool> invalid(positions, false);
    unsigned followed = 0;
    bool notice = false;
    int result = 0;
    for (std::size_t i = 0; i < positions; ++i) {
        const int ld = numbers[i];
        bool present = false;
        const int read = ListedLd::find(rm, displayId, numbers[i], &present);
        if (read != 0) return read;
        if (!present) {
            invalid[i] = true;
            continue;
        }
        VirtualDisk* vd = nullptr;
        if (LdProgressDisplay::lookUp(rm, numbers[i], &vd) != 0) continue;
        if (readLdProgress(vd) != 0) {
            PRINT_MESSAGE(0x37013, displayId, ld);
            return -1;
        }
        if ((cvLdProgress_.active & _CV_LD_PROGRESS::kErase) != 0) {
            ++followed;
        } else {
            PRINT_MESSAGE(0x37011, ld);
            invalid[i] = true;
            notice = true;
        }
    }
    if (notice) terminal.pause(5);
    if (followed == 0) return 0;

    LdProgressDisplay::Follow follow{kPollingInterval, ~0,
                                     [&](VirtualDisk* vd, _CV_PROGRESS* word, bool* running) {
                                         const int status = readLdProgress(vd);
                                         if (status != 0) {
                                             // Not read: the line keeps its figure and counts as not running.
                                             tick(*word);
                                         } else if ((cvLdProgress_.active & _CV_LD_PROGRESS::kErase) != 0) {
                                             *word = cvLdProgress_.cc;
                                             *running = true;
                                         } else {
                                             word->progress = kEnded;
                                         }
                                         return status;
                                     },
                                     &ldLine};
    return LdProgressDisplay::run(rm, terminal, numbers, invalid, follow, result);
}
