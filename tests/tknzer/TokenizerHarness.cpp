/*
 * Turns tokenizer and scanner runs into plain strings that tests can compare. A line is run with
 * standard output captured, its token list is rendered as text and then freed, so callers never
 * hold tokens themselves. The same rendering serves both the full tokenizer and the bare scanner.
 */
#include "TokenizerHarness.h"

#include "TkLex.h"
#include "TkYacc.h"
#include "TokenValueInt.h"
#include "TokenValueStr.h"
#include "VxUtil.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace {

// The print file stays untouched while the tests run.
class NoPrintFile : public testing::Environment {
public:
    void SetUp() override { DISABLE_FILE_OUTPUT(); }
};

// Registered during static initialization, so it is in place before the tests run; googletest
// takes ownership of the object.
testing::Environment* const gNoPrintFile = testing::AddGlobalTestEnvironment(new NoPrintFile);

// Gives the id, then # and an integer or : and a string, as in 534#0 or 532:a. A null value fails
// both casts and leaves the bare id.
std::string renderToken(const Token* token) {
    std::ostringstream out;
    out << token->getTokenId();
    if (const TokenValueInt* i = dynamic_cast<const TokenValueInt*>(token->getTokenValue())) {
        out << '#' << i->getValue();
    } else if (const TokenValueStr* s = dynamic_cast<const TokenValueStr*>(token->getTokenValue())) {
        out << ':' << s->getValue().c_str();
    }
    return out.str();
}

}  // namespace

const std::string kAcceptedTail = "\r" + std::string(37, ' ') + "\n";

std::string invalidInput(const std::string& word) {
    return "\rInvalid input at or near token " + word + std::string(43, ' ') + "\n";
}

std::string printableLine(const std::string& line) {
    std::string out = line.empty() ? "(empty)" : line;
    for (char& c : out) {
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        if (!keep) {
            c = '_';
        }
    }
    return out;
}

// Puts exactly one blank after every word, the last included; text without words gives an empty
// line.
std::string joinedLine(const std::string& words) {
    std::istringstream in(words);
    std::string word;
    std::string line;
    while (in >> word) {
        line += word + " ";
    }
    return line;
}

std::string renderTokens(TokenList* list) {
    std::string out;
    if (list == nullptr) {
        return out;
    }
    for (unsigned int i = 0; i < list->getCount(); ++i) {
        if (i > 0) {
            out += ' ';
        }
        out += renderToken(list->get(static_cast<unsigned char>(i)));
    }
    return out;
}

void deleteTokens(TokenList* list) {
    if (list == nullptr) {
        return;
    }
    // The tokens are reached through the list, so they go before it.
    for (unsigned int i = 0; i < list->getCount(); ++i) {
        delete list->get(static_cast<unsigned char>(i));
    }
    delete list;
}

TokenizeOutcome tokenizeWords(const std::string& words) { return tokenizeLine(joinedLine(words)); }

TokenizeOutcome tokenizeLine(const std::string& line) {
    // Flushing first keeps text buffered earlier out of the capture.
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    TokenList* list = tokenizer(line.c_str());
    std::fflush(stdout);
    TokenizeOutcome outcome;
    outcome.output = testing::internal::GetCapturedStdout();
    outcome.accepted = list != nullptr;
    outcome.tokens = renderTokens(list);
    deleteTokens(list);
    return outcome;
}

ScanOutcome scanLine(const std::string& line) {
    ScanOutcome outcome;
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    {
        TkLex lex(line.c_str());
        for (;;) {
            int id = lex.nextToken();
            // Id 0 marks the end of the line. Ids are collected apart from the stored tokens
            // because the two can differ: a repeated -AdpAllInfo returns 5 65535 but stores only
            // 5:AdpAllInfo.
            if (id == 0) {
                break;
            }
            if (!outcome.ids.empty()) {
                outcome.ids += ' ';
            }
            outcome.ids += std::to_string(id);
        }
        // The released list belongs to this function, which must delete it.
        TokenList* list = lex.releaseTokens();
        outcome.tokens = renderTokens(list);
        deleteTokens(list);
    }
    std::fflush(stdout);
    outcome.output = testing::internal::GetCapturedStdout();
    return outcome;
}
