#include "PdProgressBar.h"

#include <cstdio>

int PdProgressBar::percent(unsigned short progress) { return static_cast<int>(progress * 100u / 65535u); }

int PdProgressBar::minutes(unsigned short elapsedSecs) { return elapsedSecs / 60; }

std::string PdProgressBar::line(Variant variant, unsigned short enclId, unsigned char slot,
                                const _CV_PROGRESS& progress, bool firstCycle, bool failed) {
    int value = progress.progress == kEnded ? 100 : percent(progress.progress);
    if (variant != kRebuild && progress.progress == 0 && !firstCycle) {
        value = 100;
    }
    char text[128];
    int n = enclId == 0xFFFF ? std::snprintf(text, sizeof text, "       -- :%.2d     ", slot)
                             : std::snprintf(text, sizeof text, "       %.3d :%.2d     ", enclId, slot);
    std::string out(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    static const char kError[] = "ERROR";
    for (int c = 0; c < 50; ++c) {
        char ch = c < value / 2 ? '#' : '*';
        if (c >= 22 && c <= 26) {
            if (failed) {
                ch = kError[c - 22];
            } else if (c == 22) {
                ch = value == 100 ? '1' : ch;
            } else if (c == 23) {
                ch = static_cast<char>('0' + value / 10 % 10);
            } else if (c == 24) {
                ch = static_cast<char>('0' + value % 10);
            } else if (c == 25) {
                ch = ' ';
            } else {
                ch = '%';
            }
        }
        out += ch;
    }
    const unsigned secs = progress.elapsedSecs;
    n = std::snprintf(text, sizeof text, " %.2u:%.2u:%.2u\n\r", secs / 3600, secs % 3600 / 60, secs % 60);
    out.append(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}
