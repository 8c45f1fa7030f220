#include "PageWriter.h"

#include "VxUtil.h"

namespace {
const char* const kHeadingMargin = "                ";
}  // namespace

void PageWriter::out(const char* text) { PRINT_MESSAGE(0x1, text); }

void PageWriter::out(const std::string& text) { PRINT_MESSAGE(0x1, text.c_str()); }

void PageWriter::newline() { PRINT_MESSAGE(0x2); }

void PageWriter::figure(int value) { PRINT_MESSAGE(0x3, value); }

void PageWriter::column10(const std::string& text) { PRINT_MESSAGE(0x32, text.c_str()); }

void PageWriter::column20(const std::string& text) { PRINT_MESSAGE(0x34, text.c_str()); }

void PageWriter::column25(const std::string& text) { PRINT_MESSAGE(0x35, text.c_str()); }

void PageWriter::heading(unsigned int messageId) {
    out(kHeadingMargin);
    PRINT_MESSAGE(messageId);
    out(kHeadingMargin);
    PRINT_MESSAGE(0xA);
}

void PageWriter::heading(const char* title) {
    out(kHeadingMargin);
    out(title);
    out(kHeadingMargin);
    PRINT_MESSAGE(0xA);
}

void PageWriter::line(const char* label, const char* value) {
    out(label);
    out(value);
    newline();
}

void PageWriter::line(const char* label, const std::string& value) { line(label, value.c_str()); }

void PageWriter::number(const char* label, long long value, const char* unit) {
    out(label);
    PRINT_MESSAGE(0x3, static_cast<int>(value));
    out(unit);
    newline();
}

std::string PageWriter::text(const char* field, std::size_t width) { return fieldText(field, width); }
