/*
 * Walks the grammar tables one token at a time, the caller carrying the state from call to call.
 * Both functions check the state's range first, so kNoState can be passed back in: step() returns
 * it again and isAccepting() says false.
 */
#include "GrammarTable.h"

int GrammarTable::step(int state, std::uint16_t tokenId) {
    if (state < 0 || static_cast<std::uint32_t>(state) >= kStateCount) {
        return kNoState;
    }
    // Binary search among the state's moves, which are ordered by token id.
    std::uint32_t low = kFirstEdge[state];
    std::uint32_t high = kFirstEdge[state + 1];
    while (low < high) {
        const std::uint32_t mid = low + (high - low) / 2;
        if (kEdges[mid].tokenId < tokenId) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    // low is now the first move whose id is not below tokenId, or the end of the range, so the
    // bound is tested before the entry is read.
    if (low < kFirstEdge[state + 1] && kEdges[low].tokenId == tokenId) {
        return kEdges[low].next;
    }
    return kNoState;
}

bool GrammarTable::isAccepting(int state) {
    return state >= 0 && static_cast<std::uint32_t>(state) < kStateCount && kAccepting[state] != 0;
}
