/*
 * Runs the tokens of a line through a state machine. tokenizer() gives the line its scanner,
 * yyparse() moves the GrammarTable state on with each token, and the list the scanner collected is
 * handed out only on result 0.
 */
#include "TkYacc.h"

#include "GrammarTable.h"
#include "TkLex.h"
#include "TokenIds.h"
#include "VxUtil.h"

void TkYacc::yyerror(const TkLex& lex) { PRINT_MESSAGE(0x10001, lex.lastWord().c_str()); }

int TkYacc::yyparse(TkLex& lex) {
    int state = GrammarTable::start();
    bool first = true;
    for (;;) {
        int id = lex.nextToken();
        int next = GrammarTable::kNoState;
        // Ids outside 16 bits must not reach step(): the cast would turn 65536 into 0, which is
        // TOKEN_END.
        if (id >= 0 && id <= 0xFFFF) {
            next = GrammarTable::step(state, static_cast<std::uint16_t>(id));
        }
        if (next == GrammarTable::kNoState) {
            yyerror(lex);
            if (!first) {
                return 1;
            }
            if (id != TOKEN_UNKNOWN) {
                // The line starts no command: read and discard the rest.
                while (lex.nextToken() != TOKEN_END) {
                }
            }
            return -1;
        }
        if (id == TOKEN_END) {
            return GrammarTable::isAccepting(next) ? 0 : 1;
        }
        state = next;
        first = false;
    }
}

TokenList* tokenizer(const char* line) {
    TkLex lex(line);
    if (TkYacc::yyparse(lex) != 0) {
        lex.deleteTokens();
        return nullptr;
    }
    PRINT_MESSAGE(0x1, "\r                                     \n");
    return lex.releaseTokens();
}
