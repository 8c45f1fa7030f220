/*
 * Routes each piece of the page by one test of file_, fixed at construction: FileIO when a file
 * was given, otherwise PageWriter.
 */
#include "SummarySink.h"

#include <cstdarg>

#include "FileHandle.h"
#include "FileIO.h"
#include "PageWriter.h"

SummarySink::~SummarySink() {
    if (file_ != nullptr) FileIO::getInstance()->fclose(file_);
}

void SummarySink::text(const std::string& s) {
    if (file_ != nullptr) {
        FileIO::getInstance()->fprintf(file_, "%s", s.c_str());
    } else {
        PageWriter::out(s);
    }
}

void SummarySink::file(const char* format, ...) {
    if (file_ == nullptr) return;
    std::va_list ap;
    va_start(ap, format);
    FileIO::getInstance()->vfprintf(file_, format, ap);
    va_end(ap);
}

// A caller can issue the file form and the screen form of a line one after the other without a
// branch, since the two test file_ in opposite ways.
void SummarySink::screen(const std::string& s) {
    if (file_ == nullptr) PageWriter::out(s);
}

void SummarySink::screenNumber(int n) {
    if (file_ == nullptr) PageWriter::figure(n);
}

void SummarySink::screenLineEnd() {
    if (file_ == nullptr) PageWriter::newline();
}
