/*
 * Prints the pieces of a page by handing each to a numbered message. Single texts, figures and
 * columns are printed at once, while headings and labelled lines are first collected in a local
 * string and passed to printWhole in one piece. No state is kept between calls, so the order of
 * calls is the order on the page.
 */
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

// A heading or a line is made whole and printed at once, as the pieces
// PRINT_MESSAGE would print one by one: the print file takes one copy per
// line rather than three.
void PageWriter::printWhole(const std::string& text) {
    if (!text.empty()) VX_PRINT(string(text.c_str()));
}

// The second margin comes after the title's own line end, so it indents the underline on the next
// row. A title message without a line end would leave the underline beside the title.
void PageWriter::heading(unsigned int messageId) {
    std::string text;
    APPEND_MESSAGE(text, 0x1, kHeadingMargin);
    APPEND_MESSAGE(text, messageId);
    APPEND_MESSAGE(text, 0x1, kHeadingMargin);
    APPEND_MESSAGE(text, 0xA);
    printWhole(text);
}

void PageWriter::heading(const char* title) {
    std::string text;
    APPEND_MESSAGE(text, 0x1, kHeadingMargin);
    APPEND_MESSAGE(text, 0x1, title);
    APPEND_MESSAGE(text, 0x1, kHeadingMargin);
    APPEND_MESSAGE(text, 0xA);
    printWhole(text);
}

void PageWriter::line(const char* label, const char* value) {
    std::string text;
    APPEND_MESSAGE(text, 0x1, label);
    APPEND_MESSAGE(text, 0x1, value);
    APPEND_MESSAGE(text, 0x2);
    printWhole(text);
}

void PageWriter::line(const char* label, const std::string& value) { line(label, value.c_str()); }

void PageWriter::number(const char* label, long long value, const char* unit) {
    std::string text;
    APPEND_MESSAGE(text, 0x1, label);
    // The value is narrowed to int, so it must fit one. Message 0x3 adds the blank before the
    // unit: 256 and "KB" print as "256 KB".
    APPEND_MESSAGE(text, 0x3, static_cast<int>(value));
    APPEND_MESSAGE(text, 0x1, unit);
    APPEND_MESSAGE(text, 0x2);
    printWhole(text);
}

std::string PageWriter::text(const char* field, std::size_t width) { return fieldText(field, width); }
