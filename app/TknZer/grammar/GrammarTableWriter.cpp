// Build step: compiles the command grammar into the recogniser's tables and
// writes them as C++ source to the file named by the only argument.
//
//     grammar_table_writer <output.cpp>
#include "CommandGrammar.h"
#include "GrammarDfa.h"
#include "GrammarNfa.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

// Numbers separated by commas, a fixed count per line.
template <class Each>
void writeRows(std::ostringstream& out, std::size_t count, std::size_t perLine, Each each) {
    for (std::size_t i = 0; i < count; ++i) {
        out << (i % perLine == 0 ? "\n    " : " ");
        each(i);
        out << ',';
    }
    out << '\n';
}

std::string tablesSource(const GrammarDfa& dfa) {
    const std::vector<GrammarDfa::State>& states = dfa.states();
    std::ostringstream out;
    out << "// Made by grammar_table_writer from the command grammar (app/TknZer/grammar); do not edit.\n"
           "#include \"GrammarTable.h\"\n\n"
        << "const std::uint32_t GrammarTable::kStateCount = " << states.size() << ";\n\n"
        << "const GrammarTable::Edge GrammarTable::kEdges[] = {";
    std::vector<std::pair<unsigned short, int>> moves;
    std::vector<std::size_t> first;
    for (const GrammarDfa::State& state : states) {
        first.push_back(moves.size());
        moves.insert(moves.end(), state.moves.begin(), state.moves.end());
    }
    first.push_back(moves.size());
    writeRows(out, moves.size(), 6,
              [&](std::size_t i) { out << '{' << moves[i].first << ", " << moves[i].second << '}'; });
    out << "};\n\nconst std::uint32_t GrammarTable::kFirstEdge[] = {";
    writeRows(out, first.size(), 12, [&](std::size_t i) { out << first[i]; });
    out << "};\n\nconst std::uint8_t GrammarTable::kAccepting[] = {";
    writeRows(out, states.size(), 24, [&](std::size_t i) { out << (states[i].accepting ? 1 : 0); });
    out << "};\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: grammar_table_writer <output.cpp>\n");
        return 2;
    }
    const GrammarNfa nfa(CommandGrammar::commandLine());
    const GrammarDfa dfa(nfa);
    // The tables hold state numbers in 16 bits.
    if (dfa.states().size() > std::numeric_limits<std::uint16_t>::max()) {
        std::fprintf(stderr, "grammar_table_writer: %zu states do not fit the tables\n", dfa.states().size());
        return 1;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << tablesSource(dfa);
    file.close();
    if (!file) {
        std::fprintf(stderr, "grammar_table_writer: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
