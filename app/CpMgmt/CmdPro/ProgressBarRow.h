// One row of a live progress display: the logical-drive number, a bar of
// 50 columns that fills one column per 2 per cent with the per-cent figure
// standing over columns 22 to 26, and the elapsed time as hh:mm:ss.
#ifndef PROGRESSBARROW_H
#define PROGRESSBARROW_H

#include <string>

#include "_CV_PROGRESS.h"

class ProgressBarRow {
public:
    static const int kColumns = 50;

    // The row's whole text, "\n\r" included.
    static std::string format(unsigned char ldNumber, const _CV_PROGRESS& word);
    // Per cent done: progress x 100 / 65535, rounded down.
    static unsigned percentOf(const _CV_PROGRESS& word);

    // The bar alone: columns below percent / 2 are '#', the rest `fill`,
    // with the per-cent figure over columns 22 to 26 ("100 %" or " 42 %").
    // Every live display's row is built from it.
    static std::string bar(unsigned percent, char fill);
    // The elapsed time that ends a row: " hh:mm:ss\n\r".
    static std::string elapsed(unsigned secs);
};

#endif
