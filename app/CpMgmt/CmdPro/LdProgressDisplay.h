// The live display of logical drives' progress that the consistency check,
// the initialisations (-ProgDsply of -LDCC, -LDInit, -LDBI) and the secure
// erase of logical drives (-SecureErase -ProgDsply -L...) share: each pass
// clears the screen, prints the heading and draws one row per followed
// drive, reading the controller every few passes; it ends when no drive's
// operation runs any more or on Esc.
#ifndef LDPROGRESSDISPLAY_H
#define LDPROGRESSDISPLAY_H

#include <functional>
#include <string>
#include <vector>

#include "_CV_PROGRESS.h"

class ProgressTerminal;
class RaidManager;
class VirtualDisk;

class LdProgressDisplay {
public:
    // The logical drive named by its number (its target id): 0 with *vd;
    // getVd's failing status, or -1 when the model has no such drive.
    static int lookUp(RaidManager* rm, unsigned char number, VirtualDisk** vd);

    // One reading of a drive: the read's status, with *row the figure its
    // row shows and *running set when its operation still runs.
    using Read = std::function<int(VirtualDisk* vd, _CV_PROGRESS* row, bool* running)>;
    // A row's text, drawn as it stands.
    using Row = std::function<std::string(unsigned char number, const _CV_PROGRESS& row)>;

    struct Follow {
        unsigned pollingInterval;  // the controller is read every this many passes (seconds)
        int escMask;               // the bits of a key compared with Esc
        Read read;
        Row row;
    };

    // Follows the drives of `numbers` not `leftOut` (a drive deleted
    // meanwhile leaves the display); between readings a running operation's
    // clock moves on by a second a pass. The result is the status of the
    // last lookup or reading, `result` when there was none.
    static int run(RaidManager* rm, ProgressTerminal& terminal, const std::vector<unsigned char>& numbers,
                   const std::vector<bool>& leftOut, const Follow& follow, int result);
};

#endif
