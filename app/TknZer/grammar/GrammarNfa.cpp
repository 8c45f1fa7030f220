/*
 * Turns a rule tree into a graph of numbered nodes and runs it by tracking sets of nodes. The
 * constructor makes the start and final nodes, and compile() fills in the paths between them,
 * calling itself for nested rules. Afterwards the graph no longer changes: start() gives the first
 * set, step() derives the next one for a token, and both go through closure() so that moves
 * without a token are already followed in what callers hold.
 */
#include "GrammarNfa.h"

#include <algorithm>

GrammarNfa::GrammarNfa(const GrammarRule& rule) {
    start_ = newNode();
    final_ = newNode();
    compile(rule, start_, final_);
}

// Nodes are handed out as indexes because growing the vector can move the nodes, which would break
// references held across a call.
int GrammarNfa::newNode() {
    nodes_.emplace_back();
    return static_cast<int>(nodes_.size() - 1);
}

// Adds nodes and moves so that the paths from `from` to `to` spell exactly the
// sentences of rule. Moves are only added out of `from`, into `to` and
// between new nodes, so pieces compiled side by side never mix.
void GrammarNfa::compile(const GrammarRule& rule, int from, int to) {
    const std::vector<GrammarRule>& parts = rule.parts();
    switch (rule.kind()) {
        case GrammarRule::kTerminal:
            nodes_[from].edges.emplace_back(rule.tokenId(), to);
            break;
        case GrammarRule::kSequence: {
            int at = from;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                // The last part ends directly in the target, so three parts need only two new
                // nodes between them.
                int next = (i + 1 == parts.size()) ? to : newNode();
                compile(parts[i], at, next);
                at = next;
            }
            // With no parts the loop above adds nothing, so this link is what lets an empty
            // sequence match no tokens.
            if (parts.empty()) {
                nodes_[from].empty.push_back(to);
            }
            break;
        }
        case GrammarRule::kChoice:
            for (const GrammarRule& part : parts) {
                // A fresh entry node per alternative keeps loops of one
                // alternative away from the others.
                int entry = newNode();
                nodes_[from].empty.push_back(entry);
                compile(part, entry, to);
            }
            break;
        case GrammarRule::kOptional:
            nodes_[from].empty.push_back(to);
            compile(parts[0], from, to);
            break;
        case GrammarRule::kRepeat: {
            // The loop gets its own node because returning to the entry node would let a
            // repetition continue into whatever else leaves that node.
            int loop = newNode();
            nodes_[from].empty.push_back(loop);
            nodes_[loop].empty.push_back(to);
            compile(parts[0], loop, loop);
            break;
        }
        case GrammarRule::kRepeatOnce: {
            int loop = newNode();
            // The part is compiled twice: the first copy must be read to reach the loop node, the
            // second repeats there.
            compile(parts[0], from, loop);
            nodes_[loop].empty.push_back(to);
            compile(parts[0], loop, loop);
            break;
        }
        case GrammarRule::kAnyOrder: {
            // One node per set of parts still unused; each part moves to the set
            // without it, and every set may end the piece.
            unsigned int all = (1u << parts.size()) - 1u;
            std::vector<int> nodeOf(all + 1u, -1);
            nodeOf[all] = newNode();
            nodes_[from].empty.push_back(nodeOf[all]);
            compileAnyOrder(parts, all, to, nodeOf);
            break;
        }
    }
}

// Expands one set of unused parts. The caller must already have stored a node for it in nodeOf;
// the recursion ends because each call passes a set with one part fewer.
void GrammarNfa::compileAnyOrder(const std::vector<GrammarRule>& parts, unsigned int remaining, int to,
                                 std::vector<int>& nodeOf) {
    int here = nodeOf[remaining];
    nodes_[here].empty.push_back(to);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        unsigned int bit = 1u << i;
        if ((remaining & bit) == 0) {
            continue;
        }
        unsigned int rest = remaining & ~bit;
        // Different orders meet in the same set: part 0 then 1 and part 1 then 0 leave the same
        // rest. Each order adds its own path to that node, but only the first arrival expands it,
        // otherwise its outgoing moves would be duplicated.
        bool fresh = nodeOf[rest] < 0;
        if (fresh) {
            nodeOf[rest] = newNode();
        }
        int entry = newNode();
        nodes_[here].empty.push_back(entry);
        compile(parts[i], entry, nodeOf[rest]);
        if (fresh) {
            compileAnyOrder(parts, rest, to, nodeOf);
        }
    }
}

// Collects the seeds and all nodes reachable without a token. Nodes are marked when queued, so
// each appears once and cycles of empty moves, as a repeat inside a repeat makes, still end. The
// result is in visiting order, not sorted.
GrammarNfa::StateSet GrammarNfa::closure(const std::vector<int>& seeds) const {
    std::vector<char> seen(nodes_.size(), 0);
    StateSet out;
    std::vector<int> work;
    for (int s : seeds) {
        if (!seen[s]) {
            seen[s] = 1;
            work.push_back(s);
        }
    }
    while (!work.empty()) {
        int n = work.back();
        work.pop_back();
        out.push_back(n);
        for (int e : nodes_[n].empty) {
            if (!seen[e]) {
                seen[e] = 1;
                work.push_back(e);
            }
        }
    }
    return out;
}

GrammarNfa::StateSet GrammarNfa::start() const { return closure(std::vector<int>(1, start_)); }

GrammarNfa::StateSet GrammarNfa::step(const StateSet& states, unsigned short tokenId) const {
    std::vector<int> moved;
    for (int s : states) {
        for (const std::pair<unsigned short, int>& edge : nodes_[s].edges) {
            if (edge.first == tokenId) {
                moved.push_back(edge.second);
            }
        }
    }
    return closure(moved);
}

bool GrammarNfa::isAccepting(const StateSet& states) const {
    for (int s : states) {
        if (s == final_) {
            return true;
        }
    }
    return false;
}

std::vector<unsigned short> GrammarNfa::alphabet() const {
    std::vector<unsigned short> ids;
    for (const Node& node : nodes_) {
        for (const std::pair<unsigned short, int>& edge : node.edges) {
            ids.push_back(edge.first);
        }
    }
    // Sorting comes first because unique() only drops neighbouring duplicates.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}
