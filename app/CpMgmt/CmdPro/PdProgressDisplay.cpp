/*
 * Filters the listed drives down to those running the chosen operation, then redraws their bars
 * once a second until all have ended or ESC is pressed. showDrives does the checking and hands run
 * a reader callback, so the loop itself needs no controller or drive objects. run keeps one
 * progress slot per drive: a firmware read fills it, and the seconds between reads are counted
 * locally. The reader's index, the slots and the address list follow the same order.
 */
#include "PdProgressDisplay.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "CommandProcessor.h"
#include "CpController.h"
#include "CpUtil.h"
#include "EnclSlotId.h"
#include "ListedDrive.h"
#include "PhysicalDevice.h"
#include "ProgressTerminal.h"
#include "RaidManager.h"
#include "VxUtil.h"

namespace {

const unsigned kRefreshCycles = 15;
const int kEsc = 27;

std::uint32_t activeBit(PdProgressBar::Variant v) {
    switch (v) {
        case PdProgressBar::kRebuild:
            return _CV_PD_PROGRESS::kRbld;
        case PdProgressBar::kCopyBack:
            return _CV_PD_PROGRESS::kCopyBack;
        default:
            return _CV_PD_PROGRESS::kClear;
    }
}

// The word a variant's progress is in (a copyback shares the rebuild's).
const _CV_PROGRESS& progressWord(PdProgressBar::Variant v, const _PD_PROGRESS& r) {
    return v == PdProgressBar::kClear ? r.clear : r.rbld;
}

unsigned titleMessage(PdProgressBar::Variant v) {
    switch (v) {
        case PdProgressBar::kRebuild:
            return 0x33306;
        case PdProgressBar::kCopyBack:
            return 0x36051;
        default:
            return 0x33206;
    }
}

// The count stops at 0xFFFF, since one more increment would wrap the 16-bit elapsed time to zero.
void tick(_CV_PROGRESS& slot) {
    if (slot.elapsedSecs != 0xFFFF) {
        ++slot.elapsedSecs;
    }
}

}  // namespace

int PdProgressDisplay::showDrives(PdProgressBar::Variant variant, CommandProcessor& processor,
                                  CpController* cpController, int displayId, const std::vector<Address>& drives,
                                  ProgressTerminal& terminal) {
    RaidManager* rm = cpController != nullptr ? RaidManager::getInstance(cpController->getController()) : nullptr;
    if (rm == nullptr) {
        return -1;
    }
    const std::uint32_t bit = activeBit(variant);
    const std::size_t checked = variant == PdProgressBar::kCopyBack && drives.size() > 1 ? 1 : drives.size();
    std::vector<Address> shown;
    std::vector<PhysicalDevice*> pds;
    int result = 0;
    bool reported = false;
    for (std::size_t i = 0; i < checked; ++i) {
        unsigned short enclId = 0;
        const unsigned char slot = drives[i].slot;
        PhysicalDevice* pd = nullptr;
        const int status = ListedDrive::look(processor, cpController, rm, drives[i].enclId, slot, &enclId, &pd);
        if (status != 0) {
            return status;
        }
        if (pd == nullptr) {
            // A rebuild passes over an absent drive and goes on with the list, while a copyback
            // and a clear stop with -1.
            if (variant == PdProgressBar::kRebuild) {
                continue;
            }
            if (variant == PdProgressBar::kCopyBack) {
                PRINT_MESSAGE(0x33005, displayId, getEnclIdStr(enclId), slot);
            }
            return -1;
        }
        // A record that cannot be read shows no operation.
        _PD_PROGRESS record;
        std::memset(&record, 0, sizeof record);
        result = pd->getProgress(&record);
        const bool active = result == 0 && (record.active & bit) != 0;
        // The pause bit is not consulted for a clear, which is shown whenever its active bit is
        // set.
        const bool paused = variant != PdProgressBar::kClear && result == 0 && (record.pause & bit) != 0;
        if (active && !paused) {
            shown.push_back(Address{enclId, slot});
            pds.push_back(pd);
            continue;
        }
        if (variant == PdProgressBar::kClear) {
            PRINT_MESSAGE(0x33200, getEnclIdStr(enclId), slot);
            return -1;
        }
        if (variant == PdProgressBar::kCopyBack) {
            if (paused) {
                PRINT_MESSAGE(0x1, "PD-Copyback is in Suspend Stage\n");
            } else {
                PRINT_MESSAGE(0x36048);
            }
            terminal.pause(5);
            return 0;
        }
        if (paused) {
            PRINT_MESSAGE(0x1, "PD is in Suspend Stage :- ");
        }
        PRINT_MESSAGE(0x33300, getEnclIdStr(enclId), slot);
        reported = true;
    }
    // The messages stay readable for a while before the screen is cleared.
    if (reported) {
        terminal.pause(5);
    }
    // A failed progress read counts as not running, so its status is not returned here: with no
    // drive left to show, the result is 0.
    if (shown.empty()) {
        return 0;
    }
    // The lambda holds references to locals of this function, which works because run returns
    // before they go. shown and pds are filled together, so one index fits both. A clear looks its
    // drive up anew at each read and reports -1 if there is none.
    Reader read = [&](std::size_t index, _PD_PROGRESS* record) -> int {
        if (variant != PdProgressBar::kClear) {
            return pds[index]->getProgress(record);
        }
        EnclSlotId address(shown[index].enclId, shown[index].slot);
        PhysicalDevice* pd = rm->getPd(&address);
        return pd != nullptr ? pd->getProgress(record) : -1;
    };
    return run(variant, shown, read, terminal);
}

int PdProgressDisplay::run(PdProgressBar::Variant variant, const std::vector<Address>& drives, const Reader& read,
                           ProgressTerminal& terminal) {
    const std::uint32_t bit = activeBit(variant);
    std::vector<_CV_PROGRESS> slots(drives.size(), _CV_PROGRESS{0, 0});
    std::vector<bool> failed(drives.size(), false);
    // One flag serves the whole display. It falls at the first successful read after cycle 0, and
    // from then on a zero progress word of a copyback or clear is drawn as 100 per cent.
    bool firstCycle = true;
    int result = 0;
    terminal.start();
    for (unsigned cycle = 0;; ++cycle) {
        bool allDone = true;
        terminal.clearScreen();
        PRINT_MESSAGE(titleMessage(variant));
        PRINT_MESSAGE(0x33100);
        for (std::size_t i = 0; i < drives.size(); ++i) {
            if (cycle % kRefreshCycles == 0) {
                _PD_PROGRESS record;
                std::memset(&record, 0, sizeof record);
                result = read(i, &record);
                if (result == 0) {
                    if (cycle > 0) {
                        firstCycle = false;
                    }
                    if ((record.active & bit) != 0) {
                        slots[i] = progressWord(variant, record);
                        allDone = false;
                    } else {
                        // Only the progress word is overwritten, so the elapsed time stays at its
                        // last value.
                        slots[i].progress = PdProgressBar::kEnded;
                    }
                    failed[i] = false;
                } else {
                    // A failed read leaves allDone alone, so a refresh in which no drive reads as
                    // active ends the loop. For a clear the failure is not marked in the bar,
                    // which keeps its last value.
                    tick(slots[i]);
                    failed[i] = variant != PdProgressBar::kClear;
                }
            } else {
                if (slots[i].progress != PdProgressBar::kEnded) {
                    tick(slots[i]);
                }
                // Between reads nothing new is known about completion, so such a cycle can end the
                // loop only through ESC.
                allDone = false;
            }
            const std::string bar =
                PdProgressBar::line(variant, drives[i].enclId, drives[i].slot, slots[i], firstCycle, failed[i]);
            terminal.draw(bar.c_str());
        }
        PRINT_MESSAGE(0x16);
        if (allDone) {
            break;
        }
        if (terminal.keyWaiting() && (terminal.readKey() & 0xFF) == kEsc) {
            break;
        }
        terminal.refresh();
        terminal.pause(1);
    }
    if (variant != PdProgressBar::kClear) {
        terminal.clearScreen();
    }
    terminal.stop();
    return result;
}
