#include "ProgressBarRow.h"

#include <cstdio>

unsigned ProgressBarRow::percentOf(const _CV_PROGRESS& word) { return word.progress * 100u / 65535u; }

std::string ProgressBarRow::format(unsigned char ldNumber, const _CV_PROGRESS& word) {
    const unsigned p = percentOf(word);
    char head[32];
    std::snprintf(head, sizeof head, "         %2d         ", static_cast<int>(ldNumber));
    std::string row(head);
    for (int c = 0; c < kColumns; ++c) {
        char ch = (p / 2 > static_cast<unsigned>(c)) ? '#' : ' ';
        if (c == 22 && p == 100) ch = '1';
        if (c == 23) ch = static_cast<char>('0' + (p / 10) % 10);
        if (c == 24) ch = static_cast<char>('0' + p % 10);
        if (c == 25) ch = ' ';
        if (c == 26) ch = '%';
        row += ch;
    }
    const unsigned secs = word.elapsedSecs;
    char tail[32];
    std::snprintf(tail, sizeof tail, " %.2u:%.2u:%.2u\n\r", secs / 3600, secs % 3600 / 60, secs % 60);
    return row + tail;
}
