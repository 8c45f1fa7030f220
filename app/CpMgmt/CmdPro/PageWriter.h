// The pieces long information pages are printed with (the adapter page,
// and the summary, battery, event, configuration and diagnostic pages):
// texts, line ends, headings framed in blanks and underlined, "label value"
// lines, number lines and Yes/No lines of a bit word. Everything goes
// through PRINT_MESSAGE, so paging, -Silent and the output log apply.
//
//     PageWriter::heading("Limitations\n");
//     PageWriter::number("Max Arms Per VD          : ", info.maxArms);
//     PageWriter::line("Support PI                      : ", PageWriter::yesNo(bit));
#ifndef PAGEWRITER_H
#define PAGEWRITER_H

#include <cstddef>
#include <cstdint>
#include <string>

class PageWriter {
public:
    // A text as it is, and the line end.
    static void out(const char* text);
    static void out(const std::string& text);
    static void newline();

    // A heading: 16 blanks, the title (a catalogue message, or a text that
    // ends its own line), 16 blanks, then the underline "================".
    static void heading(unsigned int messageId);
    static void heading(const char* title);

    // The label, the value and the line end.
    static void line(const char* label, const char* value);
    static void line(const char* label, const std::string& value);
    // The label, the number and one blank, the unit, the line end.
    static void number(const char* label, long long value, const char* unit = "");

    // One Yes/No line per bit of a word.
    struct BitLine {
        const char* label;
        unsigned bit;
    };
    template <std::size_t N>
    static void bitLines(const BitLine (&rows)[N], std::uint32_t word) {
        for (const BitLine& r : rows) line(r.label, yesNo(bit(word, r.bit)));
    }

    // Bit n of a word.
    static bool bit(std::uint32_t word, unsigned n) { return ((word >> n) & 1u) != 0; }
    static const char* yesNo(bool b) { return b ? "Yes" : "No"; }
    static const char* presence(bool b) { return b ? "Present" : "Absent"; }
    static const char* enabled(bool b) { return b ? "Enabled" : "Disabled"; }

    // A fixed-width firmware text, never read past its width.
    static std::string text(const char* field, std::size_t width);
};

#endif
