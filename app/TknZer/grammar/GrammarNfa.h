// Recogniser for a grammar rule: a nondeterministic automaton over token ids
// that is run one token at a time. After each token the set of live states
// tells whether the tokens read so far still begin a sentence of the rule,
// so a caller can stop at the first token that no sentence continues with.
// The build turns it into the program's tables (GrammarDfa, GrammarTable).
#ifndef BREVANT_GRAMMARNFA_H
#define BREVANT_GRAMMARNFA_H

#include "GrammarRule.h"

#include <utility>
#include <vector>

class GrammarNfa {
public:
    typedef std::vector<int> StateSet;

    explicit GrammarNfa(const GrammarRule& rule);

    // The states before the first token.
    StateSet start() const;
    // The states after reading one token of tokenId from states; empty when
    // no sentence continues with that token.
    StateSet step(const StateSet& states, unsigned short tokenId) const;
    // True when the tokens read so far form a whole sentence.
    bool isAccepting(const StateSet& states) const;
    // Every token id some move reads, ascending.
    std::vector<unsigned short> alphabet() const;

private:
    struct Node {
        std::vector<int> empty;                             // moves without a token
        std::vector<std::pair<unsigned short, int>> edges;  // moves on a token id
    };

    int newNode();
    void compile(const GrammarRule& rule, int from, int to);
    void compileAnyOrder(const std::vector<GrammarRule>& parts, unsigned int remaining, int to,
                         std::vector<int>& nodeOf);
    StateSet closure(const std::vector<int>& seeds) const;

    std::vector<Node> nodes_;
    int start_;
    int final_;
};

#endif
