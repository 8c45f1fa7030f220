// Captures what the print layer writes to the screen while it lives, with
// the print-file copy switched off.
#ifndef SCREENCAPTURE_H
#define SCREENCAPTURE_H

#include <cstdio>
#include <string>

class ScreenCapture {
public:
    ScreenCapture();
    ~ScreenCapture();
    // Everything printed so far.
    std::string text();

private:
    std::FILE* out_;
    unsigned char savedDisplay_;
};

#endif
