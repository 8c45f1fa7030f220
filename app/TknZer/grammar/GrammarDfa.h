// The deterministic form of a grammar automaton, made by the subset
// construction: each state is one set of live states of the
// nondeterministic automaton that the same tokens reach, so a token has a
// move exactly where the nondeterministic step leaves a state alive, and a
// state accepts exactly where its set does. State 0 is the start.
#ifndef BREVANT_GRAMMARDFA_H
#define BREVANT_GRAMMARDFA_H

#include "GrammarNfa.h"

#include <utility>
#include <vector>

class GrammarDfa {
public:
    struct State {
        std::vector<std::pair<unsigned short, int>> moves;  // (token id, next state), ascending ids
        bool accepting = false;
    };

    explicit GrammarDfa(const GrammarNfa& nfa);

    const std::vector<State>& states() const { return states_; }
    std::size_t moveCount() const;

private:
    std::vector<State> states_;
};

#endif
