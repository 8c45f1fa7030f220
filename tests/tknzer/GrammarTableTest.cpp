// The recogniser's build-time tables against the automaton compiled from the
// grammar rules at run time, as the program did before: both must accept,
// and refuse at, exactly the same tokens.
#include "CommandGrammar.h"
#include "GrammarNfa.h"
#include "GrammarTable.h"
#include "TokenIds.h"
#include "TokenizerHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const GrammarNfa& rulesAutomaton() {
    static const GrammarNfa nfa(CommandGrammar::commandLine());
    return nfa;
}

std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The token ids with a move out of a table state, ascending.
std::vector<std::uint16_t> tableMoves(int state) {
    std::vector<std::uint16_t> ids;
    for (std::uint32_t e = GrammarTable::kFirstEdge[state]; e < GrammarTable::kFirstEdge[state + 1]; ++e) {
        ids.push_back(GrammarTable::kEdges[e].tokenId);
    }
    return ids;
}

// Every line the grammar can begin, walked breadth first in both automata
// at once: from each state the lines reach, every token some sentence
// continues with leads both on, and no other token leads the table on.
// Each table state must stand for one set of live rule states only.
TEST(GrammarTable, MovesAndEndsAsTheRuleAutomatonAfterEveryPrefix) {
    const GrammarNfa& nfa = rulesAutomaton();
    const std::vector<unsigned short> alphabet = nfa.alphabet();
    std::map<int, GrammarNfa::StateSet> setOf;
    std::vector<int> work = {GrammarTable::start()};
    setOf[GrammarTable::start()] = sorted(nfa.start());
    while (!work.empty()) {
        const int state = work.back();
        work.pop_back();
        const GrammarNfa::StateSet set = setOf[state];
        ASSERT_EQ(GrammarTable::isAccepting(state), nfa.isAccepting(set)) << "state " << state;
        std::vector<std::uint16_t> live;
        for (unsigned short id : alphabet) {
            GrammarNfa::StateSet next = nfa.step(set, id);
            if (next.empty()) continue;
            live.push_back(id);
            const int to = GrammarTable::step(state, id);
            ASSERT_NE(to, GrammarTable::kNoState) << "state " << state << " token " << id;
            auto known = setOf.find(to);
            if (known == setOf.end()) {
                setOf[to] = sorted(next);
                work.push_back(to);
            } else {
                ASSERT_EQ(known->second, sorted(next)) << "state " << state << " token " << id;
            }
        }
        ASSERT_EQ(tableMoves(state), live) << "state " << state;
        // Ids that no rule reads, and the unknown word.
        for (std::uint16_t id : {std::uint16_t(TOKEN_UNKNOWN), std::uint16_t(TOKEN_SHOWVPD_PAGE), std::uint16_t(700)}) {
            if (std::find(live.begin(), live.end(), id) == live.end()) {
                EXPECT_EQ(GrammarTable::step(state, id), GrammarTable::kNoState) << "state " << state;
            }
        }
    }
    // Every state of the tables is one some line reaches.
    EXPECT_EQ(setOf.size(), GrammarTable::kStateCount);
}

// The argument lists of the command-line fuzz corpus, joined as the
// program joins its arguments.
std::vector<std::string> corpusLines() {
    std::vector<std::string> lines;
    DIR* dir = opendir(BREVANT_COMMAND_LINE_CORPUS);
    if (dir == nullptr) return lines;
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.') names.push_back(entry->d_name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::ifstream in(std::string(BREVANT_COMMAND_LINE_CORPUS) + "/" + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string line;
        std::istringstream args(text.str());
        std::string arg;
        while (std::getline(args, arg)) line += arg + " ";
        lines.push_back(line);
    }
    return lines;
}

// Each corpus line, scanned, through both automata token by token: both
// stop at the same token, and a line read to its end is accepted by both or
// by neither.
TEST(GrammarTable, AgreesWithTheRuleAutomatonOnTheFuzzCorpus) {
    const GrammarNfa& nfa = rulesAutomaton();
    const std::vector<std::string> lines = corpusLines();
    ASSERT_FALSE(lines.empty()) << BREVANT_COMMAND_LINE_CORPUS;
    unsigned accepted = 0;
    for (const std::string& line : lines) {
        std::istringstream ids(scanLine(line).ids + " 0");
        int state = GrammarTable::start();
        GrammarNfa::StateSet set = nfa.start();
        int id = 0;
        while (ids >> id) {
            GrammarNfa::StateSet next = nfa.step(set, static_cast<unsigned short>(id));
            const int to = GrammarTable::step(state, static_cast<std::uint16_t>(id));
            ASSERT_EQ(to == GrammarTable::kNoState, next.empty()) << printableLine(line) << " at " << id;
            if (to == GrammarTable::kNoState) break;
            if (id == TOKEN_END) {
                ASSERT_EQ(GrammarTable::isAccepting(to), nfa.isAccepting(next)) << printableLine(line);
                accepted += GrammarTable::isAccepting(to) ? 1 : 0;
                break;
            }
            state = to;
            set = next;
        }
    }
    // The corpus holds valid lines as well as refused ones.
    EXPECT_GT(accepted, 0u);
}

}  // namespace
