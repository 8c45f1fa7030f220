// The grammar of a command line: one command form with its arguments, then
// the global options in their fixed order, then the end of the line.
#ifndef BREVANT_COMMANDGRAMMAR_H
#define BREVANT_COMMANDGRAMMAR_H

#include "GrammarRule.h"

class CommandGrammar {
public:
    // The rule for a whole line, ending with the end-of-line token (0).
    static GrammarRule commandLine();
    // The alternatives for the command and its arguments.
    static GrammarRule commandForms();
    // The global options: each optional, at most once, in their fixed order.
    static GrammarRule globalOptions();
};

#endif
