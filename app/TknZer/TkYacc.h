// Checks the token sequence of one command line against the command grammar.
//
// Tokens are pulled from the scanner one at a time, and the check stops at
// the first token that no valid line continues with; that token's word is
// reported once with message 0x10001 and the line is refused:
//   - a first token that cannot start a command (an option, a value, a global
//     option, the end of the line, or a command word without a form): the
//     report names it and the rest of the line is still scanned (its tokens
//     reach the list, which the caller then deletes);
//   - a first word the keyword table does not hold: reported, nothing more
//     is scanned;
//   - any later token out of place, or the end of a line that is too short.
#ifndef BREVANT_TKYACC_H
#define BREVANT_TKYACC_H

#include "TokenList.h"

class TkLex;

class TkYacc {
public:
    // 0 when the line is accepted; 1 for a token out of place; -1 when the
    // first token starts no command.
    static int yyparse(TkLex& lex);
    // Prints the invalid-input message naming the scanner's last word.
    static void yyerror(const TkLex& lex);
};

// Tokenizes one line: the new token list (owned by the caller), or null when
// the line is refused. An accepted line is followed by a carriage return, 37
// blanks and a newline, which blanks out any characters the scanner echoed.
TokenList* tokenizer(const char* line);

#endif
