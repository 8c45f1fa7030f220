// The per-cent rule of drive operation progress and the bar line the live
// displays print for each drive.
#ifndef PDPROGRESSBAR_H
#define PDPROGRESSBAR_H

#include <string>

#include "_CV_PROGRESS.h"

class PdProgressBar {
public:
    // Which operation a line shows: a copyback and a clear show a zero
    // progress word as finished once the display has refreshed.
    enum Variant { kRebuild, kCopyBack, kClear };
    // A progress word that marks an operation as ended.
    static const unsigned short kEnded = 0xFFFF;

    // Completed per cent (0 to 100) of a progress word, and whole minutes of
    // an elapsed time.
    static int percent(unsigned short progress);
    static int minutes(unsigned short elapsedSecs);

    // The bar line of one drive: its address, fifty columns of '#' (2 per
    // cent each) and '*' with the per cent (or "ERROR" when the last read
    // failed) in columns 22 to 26, and the elapsed time, ending "\n\r".
    static std::string line(Variant variant, unsigned short enclId, unsigned char slot, const _CV_PROGRESS& progress,
                            bool firstCycle, bool failed);
};

#endif
