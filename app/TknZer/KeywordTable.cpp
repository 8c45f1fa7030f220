/*
 * Builds the keyword rows from the list macros at compile time and finds words in them by a linear
 * scan. validate_reserve_word() writes the unknown result first, then goes through the rows in
 * order, passing over those of another context, and stops at the first equal text. Nothing is
 * remembered between calls: the caller keeps the context and passes it in with the next word.
 */
#include "KeywordTable.h"

#include "TokenIds.h"

// The rows are made from the keyword list (Keywords.h), in its order: the
// first row that matches wins, so of the two PAGE rows the option row
// (TOKEN_PAGE) is always taken.
#define BREVANT_KEYWORD_CONTEXT_Command kCommandContext
#define BREVANT_KEYWORD_CONTEXT_Option kAnyContext
#define BREVANT_KEYWORD_CONTEXT_OptionText kAnyContext
#define BREVANT_KEYWORD_NEXT_Command kCommandWordContext
#define BREVANT_KEYWORD_NEXT_Option kAnyContext
#define BREVANT_KEYWORD_NEXT_OptionText kFreeTextContext
// The position is pasted onto two macro prefixes, so each position used in the keyword list needs
// both a CONTEXT and a NEXT macro above. Command, for example, gives kCommandContext and
// kCommandWordContext, while Option gives kAnyContext for both.
#define BREVANT_SPELT_KEYWORD_ROW(text, name, id, position, help, entry) \
    {BREVANT_KEYWORD_CONTEXT_##position, text, TOKEN_##name, BREVANT_KEYWORD_NEXT_##position},
// The identifier itself becomes the keyword text here; a spelt row gives its text separately from
// the name.
#define BREVANT_KEYWORD_ROW(name, id, position, help, entry) \
    BREVANT_SPELT_KEYWORD_ROW(#name, name, id, position, help, entry)
#define BREVANT_ALIAS_KEYWORD_ROW(name, of, position) BREVANT_SPELT_KEYWORD_ROW(#name, name, _, position, None, _)

// The spelt rows come last, so an equal text in an earlier row of a matching context wins over
// them.
const reserve_word_list_tag reserve_word_list[] = {BREVANT_KEYWORDS(BREVANT_KEYWORD_ROW, BREVANT_ALIAS_KEYWORD_ROW)
                                                       BREVANT_KEYWORDS_SPELT(BREVANT_SPELT_KEYWORD_ROW)};

#undef BREVANT_ALIAS_KEYWORD_ROW
#undef BREVANT_KEYWORD_ROW
#undef BREVANT_SPELT_KEYWORD_ROW

// Computed here because the array's size is known only where it is defined; the header declares it
// without one.
const unsigned int reserve_word_list_size = sizeof reserve_word_list / sizeof reserve_word_list[0];

namespace {

// Equal texts when the case of ASCII letters is ignored (whatever the locale).
bool equalIgnoringAsciiCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        unsigned char ca = static_cast<unsigned char>(*a);
        unsigned char cb = static_cast<unsigned char>(*b);
        if (ca >= 'a' && ca <= 'z') {
            ca = static_cast<unsigned char>(ca - 'a' + 'A');
        }
        if (cb >= 'a' && cb <= 'z') {
            cb = static_cast<unsigned char>(cb - 'a' + 'A');
        }
        // Texts of different length part here when the shorter one reaches its terminator, so
        // neither is read past its end.
        if (ca != cb) {
            return false;
        }
        if (ca == '\0') {
            return true;
        }
    }
}

}  // namespace

void validate_reserve_word(int command_context, const char* reserve_word, int* ptoken_id, char* ptoken_id_text,
                           int* pnew_command_context) {
    *ptoken_id = TOKEN_UNKNOWN;
    if (ptoken_id_text != nullptr) {
        ptoken_id_text[0] = '\0';
    }
    // Returns only after the outputs were set, so a null word still reads as TOKEN_UNKNOWN with an
    // empty text.
    if (reserve_word == nullptr) {
        return;
    }
    for (unsigned int i = 0; i < reserve_word_list_size; ++i) {
        const reserve_word_list_tag& row = reserve_word_list[i];
        if (row.command_context != command_context && row.command_context != kAnyContext) {
            continue;
        }
        if (equalIgnoringAsciiCase(row.reserve_word, reserve_word)) {
            *ptoken_id = row.id;
            // An option row hands back kAnyContext, which the caller must take as "no change" and
            // not as the context for the next lookup.
            if (pnew_command_context != nullptr) {
                *pnew_command_context = row.new_command_context;
            }
            return;
        }
    }
}

// Only one dash is removed: "--h" gives "-h", "-" gives the empty text, and null comes back as
// null. The result points into the caller's own text.
const char* skip_command_option_prefix(const char* s) { return (s != nullptr && s[0] == '-') ? s + 1 : s; }

char* skip_command_option_prefix(char* s) { return (s != nullptr && s[0] == '-') ? s + 1 : s; }

void handle_unknown_token(const char*) {}
