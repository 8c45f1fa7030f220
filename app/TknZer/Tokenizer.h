// Turns one command line into its token list, or refuses the line.
//
//   Tokenizer t;
//   TokenList* tokens = t.tokenize(line);   // null: line refused
//
// A refused line has already been reported on the screen with message
// 0x10001 ("Invalid input at or near token <word>"). The tokenizer owns the
// list and deletes it, with every token, in its destructor.
#ifndef BREVANT_TOKENIZER_H
#define BREVANT_TOKENIZER_H

#include "OstString.h"
#include "TokenList.h"

class Tokenizer {
public:
    Tokenizer();
    virtual ~Tokenizer();
    Tokenizer(const Tokenizer&) = delete;
    Tokenizer& operator=(const Tokenizer&) = delete;

    // Tokenizes line; returns the token list, or null when the line is not a
    // valid command. A second call replaces (and deletes) the earlier list.
    TokenList* tokenize(const string& line);

private:
    TokenList* tokenListPtr_;
};

#endif
