// The keyword table of the command language and its lookup.
//
// Each row names a keyword, the context in which it is recognised and what
// follows it. The first word of a line is looked up in the command context
// (command words and any-context words); every later word in the context the
// command word set, which no row carries, so that only any-context rows
// match there. Matching ignores the case of ASCII letters; the first
// matching row wins.
#ifndef BREVANT_KEYWORDTABLE_H
#define BREVANT_KEYWORDTABLE_H

// Row contexts.
enum KeywordContext : unsigned short {
    kCommandContext = 0,           // the first word of the line
    kFreeTextContext = 2,          // next context: the next word is free text
    kCommandWordContext = 0xFF01,  // next context of every command word
    kAnyContext = 0xFFFF,          // row context: any position; next context: no change
};

struct reserve_word_list_tag {
    unsigned short command_context;      // context the word is recognised in
    const char* reserve_word;            // the keyword (case does not matter)
    unsigned short id;                   // its token id (TokenIds.h)
    unsigned short new_command_context;  // what follows the word
};

extern const reserve_word_list_tag reserve_word_list[];
extern const unsigned int reserve_word_list_size;

// Looks reserve_word up in command_context. *ptoken_id is always written:
// the token id, or TOKEN_UNKNOWN (0xFFFF) when no row matches. When given,
// ptoken_id_text is set to the empty text, and *pnew_command_context receives
// the row's next context (left alone when no row matches).
void validate_reserve_word(int command_context, const char* reserve_word, int* ptoken_id, char* ptoken_id_text,
                           int* pnew_command_context);

// s advanced past one leading '-', if there is one.
const char* skip_command_option_prefix(const char* s);
char* skip_command_option_prefix(char* s);

// Called with every word the table does not hold; does nothing.
void handle_unknown_token(const char* word);

#endif
