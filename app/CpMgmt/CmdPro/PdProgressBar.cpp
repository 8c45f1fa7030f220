/*
 * Turns a raw progress word into a per cent and composes the one-line view of a drive from its
 * address, bar and elapsed time.
 */
#include "PdProgressBar.h"

#include <cstdio>

#include "ProgressBarRow.h"

// The division rounds down, so 65534 gives 99 and only 65535 gives 100.
int PdProgressBar::percent(unsigned short progress) { return static_cast<int>(progress * 100u / 65535u); }

int PdProgressBar::minutes(unsigned short elapsedSecs) { return elapsedSecs / 60; }

std::string PdProgressBar::line(Variant variant, unsigned short enclId, unsigned char slot,
                                const _CV_PROGRESS& progress, bool firstCycle, bool failed) {
    int value = progress.progress == kEnded ? 100 : percent(progress.progress);
    if (variant != kRebuild && progress.progress == 0 && !firstCycle) {
        value = 100;
    }
    // Enclosure 5 with slot 3 prints as "005 :03"; 0xFFFF prints dashes in place of the number.
    char text[128];
    int n = enclId == 0xFFFF ? std::snprintf(text, sizeof text, "       -- :%.2d     ", slot)
                             : std::snprintf(text, sizeof text, "       %.3d :%.2d     ", enclId, slot);
    std::string out(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    std::string bar = ProgressBarRow::bar(static_cast<unsigned>(value), '*');
    if (failed) bar.replace(22, 5, "ERROR");
    out += bar;
    out += ProgressBarRow::elapsed(progress.elapsedSecs);
    return out;
}
