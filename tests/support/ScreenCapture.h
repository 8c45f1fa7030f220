// Captures what the print layer writes to the screen while it lives. The
// print-file copy is switched off meanwhile; the print layer's streams and
// display value are restored at the end.
#ifndef SCREENCAPTURE_H
#define SCREENCAPTURE_H

#include <cstdio>
#include <string>

class ScreenCapture {
public:
    ScreenCapture();
    ~ScreenCapture();
    ScreenCapture(const ScreenCapture&) = delete;
    ScreenCapture& operator=(const ScreenCapture&) = delete;

    // Everything printed since construction or the last take().
    std::string text();
    // The same, and starts collecting afresh.
    std::string take();

private:
    std::FILE* file_;
    unsigned char savedDisplay_;
};

#endif
