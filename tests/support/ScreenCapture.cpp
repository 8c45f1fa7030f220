/*
 * Redirects the shared print layer into a temporary file and reads the printed text back from it;
 * without such a file, output goes to stdout and the captured text is empty.
 */
#include "ScreenCapture.h"

#include "VxPrint.h"
#include "VxUtil.h"

ScreenCapture::ScreenCapture() : file_(std::tmpfile()) {
    savedDisplay_ = VxPrint::getInstance()->getDisplayValue();
    DISABLE_FILE_OUTPUT();
    VxPrint::getInstance()->setStreams(file_ != nullptr ? file_ : stdout, stdin);
}

ScreenCapture::~ScreenCapture() {
    VxPrint* print = VxPrint::getInstance();
    // The streams leave file_ before it is closed, so the print layer never holds a closed stream.
    print->setStreams(stdout, stdin);
    print->setDisplayValue(savedDisplay_);
    if (file_ != nullptr) std::fclose(file_);
}

std::string ScreenCapture::text() {
    std::string out;
    if (file_ == nullptr) return out;
    std::fflush(file_);
    long end = std::ftell(file_);
    std::rewind(file_);
    out.resize(end > 0 ? static_cast<std::size_t>(end) : 0);
    if (end > 0) out.resize(std::fread(&out[0], 1, out.size(), file_));
    // Back to the end, so that later prints append instead of overwriting.
    std::fseek(file_, 0, SEEK_END);
    return out;
}

std::string ScreenCapture::take() {
    std::string out = text();
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = std::tmpfile();
        VxPrint::getInstance()->setStreams(file_ != nullptr ? file_ : stdout, stdin);
    }
    return out;
}
