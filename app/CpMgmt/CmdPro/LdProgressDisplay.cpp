/*
 * Redraws a table of progress rows until a reading finds no operation running or Esc is pressed.
 * run() keeps one _CV_PROGRESS per drive between passes: reading passes refresh it through
 * lookUp() and follow.read, the others only move its clock on.
 */
#include "LdProgressDisplay.h"

#include "ProgressTerminal.h"
#include "RaidManager.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "VxUtil.h"

namespace {

const int kEsc = 27;
// A row whose operation has ended, and a clock the firmware does not keep.
const unsigned short kEnded = 0xFFFF;
const unsigned short kNoClock = 0xFFFF;

}  // namespace

int LdProgressDisplay::lookUp(RaidManager* rm, unsigned char number, VirtualDisk** vd) {
    VdIdTdx id(number, number, 0xFFFF);
    *vd = nullptr;
    const int status = rm->getVd(&id, vd);
    if (status != 0) return status;
    return *vd != nullptr ? 0 : -1;
}

int LdProgressDisplay::run(RaidManager* rm, ProgressTerminal& terminal, const std::vector<unsigned char>& numbers,
                           const std::vector<bool>& leftOut, const Follow& follow, int result) {
    terminal.start();
    std::vector<_CV_PROGRESS> rows(numbers.size(), _CV_PROGRESS{0, 0});
    for (unsigned pass = 0;; ++pass) {
        bool end = true;
        PRINT_MESSAGE(0x2);
        terminal.clearScreen();
        PRINT_MESSAGE(0x32316);
        PRINT_MESSAGE(0x32318);
        // Pass 0 always reads; an interval of 5 reads again at passes 5 and 10. The interval must
        // not be 0, as it divides here.
        const bool reading = pass % follow.pollingInterval == 0;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (leftOut[i] || !rm->isTargetIdValid(numbers[i], true)) continue;
            _CV_PROGRESS& row = rows[i];
            if (!reading) {
                // A clock at 0 or kNoClock stands still. These passes never end the display; only
                // a reading can.
                if (row.progress != kEnded && row.elapsedSecs != 0 && row.elapsedSecs != kNoClock) ++row.elapsedSecs;
                end = false;
            } else {
                VirtualDisk* vd = nullptr;
                result = lookUp(rm, numbers[i], &vd);
                if (result != 0) continue;
                bool running = false;
                result = follow.read(vd, &row, &running);
                if (running) end = false;
            }
            terminal.draw(follow.row(numbers[i], row).c_str());
        }
        PRINT_MESSAGE(0x16);
        if (end) break;
        // readKey() is called only when a key waits. With mask 0xFF, 0x11B becomes 27 and counts
        // as Esc.
        if (terminal.keyWaiting() && (terminal.readKey() & follow.escMask) == kEsc) break;
        terminal.refresh();
        terminal.pause(1);
    }
    terminal.stop();
    return result;
}
