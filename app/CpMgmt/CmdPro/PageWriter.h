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
    // A number and one blank.
    static void figure(int value);
    // A text left-aligned in a column of 10, 20 or 25 characters (longer
    // texts are not cut).
    static void column10(const std::string& text);
    static void column20(const std::string& text);
    static void column25(const std::string& text);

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

    // A page line of a table: its label and how its value comes from what
    // was read (a number with its unit, a word, or a text).
    //
    //     using R = PageWriter::Row<AdpAllInfoBlocks>;
    //     static const R kRows[] = {
    //         R::figure("Max Arms Per VD          : ", [](const AdpAllInfoBlocks& b) -> long long { ... }),
    //         R::word("Cached IO                        : ", [](const AdpAllInfoBlocks& b) { ... }),
    //     };
    //     PageWriter::rows(kRows, blocks);
    template <class Source>
    struct Row {
        const char* label;
        long long (*numberOf)(const Source&);
        const char* (*wordOf)(const Source&);
        std::string (*textOf)(const Source&);
        const char* unit;

        static Row figure(const char* label, long long (*f)(const Source&), const char* unit = "") {
            return Row{label, f, nullptr, nullptr, unit};
        }
        static Row word(const char* label, const char* (*f)(const Source&)) {
            return Row{label, nullptr, f, nullptr, ""};
        }
        static Row text(const char* label, std::string (*f)(const Source&)) {
            return Row{label, nullptr, nullptr, f, ""};
        }
    };
    template <class Source, std::size_t N>
    static void rows(const Row<Source> (&table)[N], const Source& source) {
        for (const Row<Source>& r : table) {
            if (r.numberOf != nullptr) {
                number(r.label, r.numberOf(source), r.unit);
            } else if (r.wordOf != nullptr) {
                line(r.label, r.wordOf(source));
            } else {
                line(r.label, r.textOf(source));
            }
        }
    }

    // A piece of a line of a table: its label, then its value, a text
    // left-aligned in `width` columns (0: as it is; longer texts are not
    // cut). For pages whose lines open with their line end or hold two
    // values side by side.
    //
    //     using C = PageWriter::Cell<_CV_PD_INFO>;
    //     static const C kCells[] = {
    //         {"\nSpeed:             ", [](const _CV_PD_INFO& i) { return speedText(i); }, 25},
    //         {"DDF State:           ", [](const _CV_PD_INFO& i) { return interfaceText(i); }, 0},
    //     };
    //     PageWriter::cells(kCells, info);
    template <class Source>
    struct Cell {
        const char* label;
        std::string (*textOf)(const Source&);
        std::size_t width;
    };
    template <class Source, std::size_t N>
    static void cells(const Cell<Source> (&table)[N], const Source& source) {
        for (const Cell<Source>& c : table) {
            out(c.label);
            std::string value = c.textOf(source);
            if (value.size() < c.width) value.append(c.width - value.size(), ' ');
            out(value);
        }
    }

    // Prints a line made of several messages at once (nothing when empty).
    static void printWhole(const std::string& text);

    // Bit n of a word.
    static bool bit(std::uint32_t word, unsigned n) { return ((word >> n) & 1u) != 0; }
    static const char* yesNo(bool b) { return b ? "Yes" : "No"; }
    static const char* presence(bool b) { return b ? "Present" : "Absent"; }
    static const char* enabled(bool b) { return b ? "Enabled" : "Disabled"; }

    // A fixed-width firmware text, never read past its width.
    static std::string text(const char* field, std::size_t width);
};

#endif
