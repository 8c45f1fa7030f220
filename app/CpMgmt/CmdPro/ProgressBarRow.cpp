/*
 * Builds one text row of a progress display by joining the drive number, the bar and the elapsed
 * time.
 */
#include "ProgressBarRow.h"

#include <cstdio>

unsigned ProgressBarRow::percentOf(const _CV_PROGRESS& word) { return word.progress * 100u / 65535u; }

std::string ProgressBarRow::bar(unsigned percent, char fill) {
    std::string out;
    for (int c = 0; c < kColumns; ++c) {
        // At 42 per cent columns 0 to 20 are filled; the tests below then overwrite the figure's
        // columns, so they must come after this one.
        char ch = (percent / 2 > static_cast<unsigned>(c)) ? '#' : fill;
        if (c == 22 && percent == 100) ch = '1';
        if (c == 23) ch = static_cast<char>('0' + (percent / 10) % 10);
        if (c == 24) ch = static_cast<char>('0' + percent % 10);
        if (c == 25) ch = ' ';
        if (c == 26) ch = '%';
        out += ch;
    }
    return out;
}

std::string ProgressBarRow::elapsed(unsigned secs) {
    char tail[32];
    // Hours are not wrapped into days: 3725 seconds give 01:02:05, and 90000 give 25:00:00.
    std::snprintf(tail, sizeof tail, " %.2u:%.2u:%.2u\n\r", secs / 3600, secs % 3600 / 60, secs % 60);
    return tail;
}

std::string ProgressBarRow::format(unsigned char ldNumber, const _CV_PROGRESS& word) {
    char head[32];
    std::snprintf(head, sizeof head, "         %2d         ", static_cast<int>(ldNumber));
    return head + bar(percentOf(word), ' ') + elapsed(word.elapsedSecs);
}
