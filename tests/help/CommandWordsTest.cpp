// The keyword rows against what stands behind them: every word with a help
// entry of its own (the command words, and the any-context words -h takes)
// has a command behind it, a form of the command grammar that starts with
// it, a parser and a processor, unless it is one of the help-only words
// that brevant(8) marks as such (HelpData::kHelpOnly); and a help-only word
// has not got all three, so that the list stays true. A few words are
// served by the processor of the command their parser makes (kServedAs).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CommandProcessor.h"
#include "CpFactory.h"
#include "GrammarTable.h"
#include "HostPlatform.h"
#include "ParsedObject.h"
#include "Parser.h"
#include "ParserFactory.h"
#include "TokenIds.h"
#include "helpData.h"

namespace {

struct Row {
    const char* word;
    unsigned short id;
    const HelpData::Entry* entry;  // the entry -h prints for the word, or null
};

#define ROW_ENTRY_Entry(e) &HelpData::e
#define ROW_ENTRY_Alias(e) &HelpData::e
#define ROW_ENTRY_HostCache(e) nullptr
#define ROW_ENTRY_General(e) nullptr
#define ROW_ENTRY_None(e) nullptr
#define ROW(name, id, position, help, entry) {#name, TOKEN_##name, ROW_ENTRY_##help(entry)},
const Row kRows[] = {BREVANT_KEYWORDS(ROW, BREVANT_KEYWORD_NONE)};
#undef ROW

// The processor factory's question: a parsed object of the token.
class Probe : public ParsedObject {
public:
    explicit Probe(unsigned short tokenId) : ParsedObject(tokenId, 0) {}
    ParsedObject* clone() const override { return new Probe(*this); }
};

bool helpOnly(const HelpData::Entry* entry) {
    const unsigned char build = hostPlatform().solarisHelp ? HelpData::BuildSolaris : HelpData::BuildLinux;
    for (const HelpData::HelpOnly& h : HelpData::kHelpOnly)
        if (h.entry == entry && (h.builds & build) != 0) return true;
    return false;
}

// Words whose parser makes the parsed object of another command, whose
// processor serves them; and the count of adapters, which the dispatcher
// answers itself (0: no processor).
struct ServedAs {
    unsigned short word;
    unsigned short command;
};
const ServedAs kServedAs[] = {
    {TOKEN_PDLOCATE, TOKEN_PDONLINE},
    {TOKEN_PDMARKMISSING, TOKEN_PDONLINE},
    {TOKEN_PDGETMISSING, TOKEN_PDONLINE},
    {TOKEN_DELETESECURITYKEY, TOKEN_DESTROYSECURITYKEY},
    {TOKEN_ADPCOUNT, 0},
};

bool hasProcessor(unsigned short id) {
    Probe probe(id);
    std::unique_ptr<CommandProcessor> processor(CpFactory::getInstance()->create(nullptr, &probe));
    return processor != nullptr;
}

// What stands behind a word: "form", "parser" and "processor" for each
// that is missing.
std::string missing(unsigned short id) {
    std::string out;
    if (GrammarTable::step(GrammarTable::start(), id) == GrammarTable::kNoState) out += " form";
    std::unique_ptr<Parser> parser(ParserFactory::getInstance()->create(id));
    if (!parser) out += " parser";
    unsigned short command = id;
    for (const ServedAs& s : kServedAs)
        if (s.word == id) command = s.command;
    if (command != 0 && !hasProcessor(command)) out += " processor";
    return out;
}

TEST(CommandWords, EveryWordWithHelpHasAFormAParserAndAProcessorOrIsHelpOnly) {
    int checked = 0, marked = 0;
    for (const Row& row : kRows) {
        if (row.entry == nullptr) continue;
        SCOPED_TRACE(row.word);
        if (helpOnly(row.entry)) {
            EXPECT_NE(missing(row.id), "") << "a help-only word with a command behind it";
            ++marked;
        } else {
            EXPECT_EQ(missing(row.id), "") << "-" << row.word << " has help but nothing of";
            ++checked;
        }
    }
    EXPECT_GT(checked, 90);
    EXPECT_GT(marked, 0);
    // The words served as another command have no processor of their own.
    for (const ServedAs& s : kServedAs) EXPECT_FALSE(hasProcessor(s.word)) << s.word;
    // Every help-only entry is the entry of a keyword row.
    for (const HelpData::HelpOnly& h : HelpData::kHelpOnly) {
        bool found = false;
        for (const Row& row : kRows) found = found || row.entry == h.entry;
        EXPECT_TRUE(found) << h.entry->name;
    }
}

}  // namespace
