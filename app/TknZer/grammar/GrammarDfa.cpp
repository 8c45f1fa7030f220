/*
 * Builds the whole deterministic automaton in the constructor. Each state set is sorted, looked up
 * in a map and given the next number if new; the list of sets doubles as the work queue, so the
 * loop ends when no step yields an unseen set.
 */
#include "GrammarDfa.h"

#include <algorithm>
#include <map>

namespace {

// The map compares vectors element by element, so equal sets reached in different orders need one
// common order to share a number.
GrammarNfa::StateSet sorted(GrammarNfa::StateSet set) {
    std::sort(set.begin(), set.end());
    return set;
}

}  // namespace

GrammarDfa::GrammarDfa(const GrammarNfa& nfa) {
    const std::vector<unsigned short> alphabet = nfa.alphabet();
    std::map<GrammarNfa::StateSet, int> numbers;
    std::vector<GrammarNfa::StateSet> sets;
    sets.push_back(sorted(nfa.start()));
    numbers.emplace(sets.back(), 0);
    // Breadth first: states are numbered in the order they are reached.
    for (std::size_t i = 0; i < sets.size(); ++i) {
        State state;
        state.accepting = nfa.isAccepting(sets[i]);
        // The alphabet is ascending, which puts each state's moves in ascending id order too.
        for (unsigned short tokenId : alphabet) {
            GrammarNfa::StateSet next = nfa.step(sets[i], tokenId);
            // A dead end gets no move and no state.
            if (next.empty()) {
                continue;
            }
            next = sorted(std::move(next));
            auto found = numbers.find(next);
            int number = 0;
            if (found != numbers.end()) {
                number = found->second;
            } else {
                number = static_cast<int>(sets.size());
                numbers.emplace(next, number);
                sets.push_back(std::move(next));
            }
            state.moves.emplace_back(tokenId, number);
        }
        // Set i is finished in round i, so its position here equals its number.
        states_.push_back(std::move(state));
    }
}

std::size_t GrammarDfa::moveCount() const {
    std::size_t count = 0;
    for (const State& state : states_) {
        count += state.moves.size();
    }
    return count;
}
