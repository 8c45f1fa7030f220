// Recogniser of the command grammar: a deterministic automaton over token
// ids whose tables are laid out at build time. The build compiles the
// grammar rules (app/TknZer/grammar) into these tables with
// grammar_table_writer, so a run only walks constant data.
//
// A state stands for the tokens read so far. step() gives the state after
// one more token, or kNoState when no sentence of the grammar continues with
// it; isAccepting() tells whether the tokens read so far form a whole line.
#ifndef BREVANT_GRAMMARTABLE_H
#define BREVANT_GRAMMARTABLE_H

#include <cstdint>

class GrammarTable {
public:
    static constexpr int kNoState = -1;

    // One move: on a token of `tokenId` to state `next`.
    struct Edge {
        std::uint16_t tokenId;
        std::uint16_t next;
    };

    // The state before the first token.
    static int start() { return 0; }
    // The state after a token of tokenId in state; kNoState when none.
    static int step(int state, std::uint16_t tokenId);
    static bool isAccepting(int state);

    // The tables (defined in the generated source). The moves of state s
    // are kEdges[kFirstEdge[s]] up to kEdges[kFirstEdge[s + 1]], ordered by
    // token id; kAccepting[s] is 1 for a state that ends a line.
    static const std::uint32_t kStateCount;
    static const Edge kEdges[];
    static const std::uint32_t kFirstEdge[];
    static const std::uint8_t kAccepting[];
};

#endif
