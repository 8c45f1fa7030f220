#ifndef BREVANT_CODEDTEXTTABLE_H
#define BREVANT_CODEDTEXTTABLE_H

// A text table addressed by a 16-bit code: the high byte selects one of 8
// modules, the low byte one of 32 texts of that module. Codes outside the
// table, and slots without a text, give the empty string.

#include "OstString.h"

#include <cstddef>

class CodedTextTable {
public:
    static constexpr unsigned int kModules = 8;
    static constexpr unsigned int kTexts = 32;

    struct Row {
        unsigned short code;
        char const* text;
    };

    CodedTextTable(Row const* rows, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            unsigned int module = rows[i].code >> 8;
            unsigned int index = rows[i].code & 0xFFu;
            if (module < kModules && index < kTexts) {
                texts_[module][index] = rows[i].text;
            }
        }
    }

    string const& get(unsigned int code) const {
        unsigned int module = (code >> 8) & 0xFFu;
        unsigned int index = code & 0xFFu;
        if (module >= kModules || index >= kTexts) {
            return empty_;
        }
        return texts_[module][index];
    }

private:
    string texts_[kModules][kTexts];
    string empty_;
};

#endif
