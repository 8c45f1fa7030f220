/*
 * Diverts the shared VxPrint instance into a temporary file while an object lives, and returns its
 * output to stdout with the saved display value at the end. Because the instance is shared,
 * captures must not overlap: the first to end would redirect the other's output.
 */
#include "ScreenCapture.h"

#include "VxPrint.h"

ScreenCapture::ScreenCapture() : out_(std::tmpfile()) {
    VxPrint* print = VxPrint::getInstance();
    savedDisplay_ = print->getDisplayValue();
    print->setDisplayValue(VxPrint::kScreen);
    print->setStreams(out_, stdin);
}

ScreenCapture::~ScreenCapture() {
    VxPrint* print = VxPrint::getInstance();
    print->setStreams(stdout, stdin);
    print->setDisplayValue(savedDisplay_);
    if (out_ != nullptr) std::fclose(out_);
}

std::string ScreenCapture::text() {
    std::string result;
    if (out_ == nullptr) return result;
    // Buffered output has to reach the file before its length is taken.
    std::fflush(out_);
    long end = std::ftell(out_);
    std::rewind(out_);
    result.resize(static_cast<std::size_t>(end));
    std::size_t n = std::fread(&result[0], 1, result.size(), out_);
    result.resize(n);
    // Goes back to the end so that later output is appended instead of overwriting what was just
    // read.
    std::fseek(out_, 0, SEEK_END);
    return result;
}
