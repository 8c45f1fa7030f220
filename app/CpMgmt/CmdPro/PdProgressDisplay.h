// The live progress display of the rebuild, copyback and clear commands
// (Solaris build): the drives whose operation runs are shown one bar line
// each, refreshed every second from the firmware every 15th second, until
// every operation has ended or the user presses ESC.
#ifndef PDPROGRESSDISPLAY_H
#define PDPROGRESSDISPLAY_H

#include <cstddef>
#include <functional>
#include <vector>

#include "PdProgressBar.h"
#include "_CV_PD_PROGRESS.h"

class CommandProcessor;
class CpController;
class ProgressTerminal;

class PdProgressDisplay {
public:
    // A drive as the command line names it.
    struct Address {
        unsigned short enclId;
        unsigned char slot;
    };
    // Reads the progress record of displayed drive `index`: 0 or the status.
    typedef std::function<int(std::size_t index, _PD_PROGRESS* record)> Reader;

    // Checks the listed drives (the copyback only its first one), reports
    // those not running the operation, and shows the others: the status of
    // the last progress read, -1 or the enclosure check's result when a
    // drive cannot be used.
    static int showDrives(PdProgressBar::Variant variant, CommandProcessor& processor, CpController* cpController,
                          int displayId, const std::vector<Address>& drives, ProgressTerminal& terminal);

    // The display itself over drives that passed the check: the status of
    // the last progress read.
    static int run(PdProgressBar::Variant variant, const std::vector<Address>& drives, const Reader& read,
                   ProgressTerminal& terminal);
};

#endif
