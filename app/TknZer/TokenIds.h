// Token ids of the command language: one constant per keyword, made from the
// keyword rows (Keywords.h) and named after the keyword, and the ids of the
// value tokens. These are the numbers the keyword table, the command grammar,
// the parsers, the factories and the parsed objects share.
#ifndef BREVANT_TOKENIDS_H
#define BREVANT_TOKENIDS_H

#include "Keywords.h"

enum TokenIds : unsigned short {
    // Value tokens and special ids.
    TOKEN_END = 0,                    // end of the command line (never stored as a token)
    TOKEN_PERCENT = 369,              // the '%' sign
    TOKEN_SNAPSHOT_INFO = 378,        // grammar terminal that no word produces
    TOKEN_ALPHANUM_CONSTANT = 523,    // free word or quoted text
    TOKEN_NUMBER = 534,               // unsigned decimal integer
    TOKEN_CHANNEL_TARGET_LIST = 535,  // bracketed enclosure:slot list, such as [252:0,252:1]
    TOKEN_DEC_NUMBER = 536,           // decimal fraction such as 1.5
    TOKEN_CACHE_CACHED = 566,         // grammar terminal that no word produces
    TOKEN_CACHE_DIRECT = 567,         // grammar terminal that no word produces
    TOKEN_ENCDEVID_LIST = 589,        // bracketed number list, such as [0,1,2]
    TOKEN_UNKNOWN = 65535,            // a keyword-shaped word the keyword table does not hold

// The keywords, then the aliases, which take the ids of the words they
// stand for.
#define BREVANT_TOKEN_ID(name, id, position, help, entry) TOKEN_##name = id,
#define BREVANT_SPELT_TOKEN_ID(text, name, id, position, help, entry) TOKEN_##name = id,
#define BREVANT_ALIAS_TOKEN_ID(name, of, position) TOKEN_##name = TOKEN_##of,
    BREVANT_KEYWORDS(BREVANT_TOKEN_ID, BREVANT_KEYWORD_NONE) BREVANT_KEYWORDS_SPELT(BREVANT_SPELT_TOKEN_ID)
        BREVANT_KEYWORDS(BREVANT_KEYWORD_NONE, BREVANT_ALIAS_TOKEN_ID)
#undef BREVANT_ALIAS_TOKEN_ID
#undef BREVANT_SPELT_TOKEN_ID
#undef BREVANT_TOKEN_ID
};

#endif
