#include "TkYacc.h"

#include "CommandGrammar.h"
#include "GrammarNfa.h"
#include "TkLex.h"
#include "TokenIds.h"
#include "VxUtil.h"

namespace {

const GrammarNfa& commandLineRecogniser() {
    static const GrammarNfa nfa(CommandGrammar::commandLine());
    return nfa;
}

}  // namespace

void TkYacc::yyerror(const TkLex& lex) { PRINT_MESSAGE(0x10001, lex.lastWord().c_str()); }

int TkYacc::yyparse(TkLex& lex) {
    const GrammarNfa& nfa = commandLineRecogniser();
    GrammarNfa::StateSet states = nfa.start();
    bool first = true;
    for (;;) {
        int id = lex.nextToken();
        GrammarNfa::StateSet next;
        if (id >= 0 && id <= 0xFFFF) {
            next = nfa.step(states, static_cast<unsigned short>(id));
        }
        if (next.empty()) {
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
            return nfa.isAccepting(next) ? 0 : 1;
        }
        states.swap(next);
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
