// Runs lines through the tokenizer or the scanner alone and renders the
// tokens as text: "id:text" for a text value, "id#n" for an integer value,
// tokens separated by one blank.
#ifndef BREVANT_TOKENIZERHARNESS_H
#define BREVANT_TOKENIZERHARNESS_H

#include "TokenList.h"

#include <string>

struct TokenizeOutcome {
    bool accepted;
    std::string tokens;  // rendered token list (empty when refused)
    std::string output;  // everything written to standard output
};

// The line as the program joins its arguments: each word followed by one
// blank.
std::string joinedLine(const std::string& words);

std::string renderTokens(TokenList* list);
void deleteTokens(TokenList* list);

// Tokenizes line (as given) and captures standard output.
TokenizeOutcome tokenizeLine(const std::string& line);
// Tokenizes joinedLine(words).
TokenizeOutcome tokenizeWords(const std::string& words);

// Scans the line (as given) without the grammar until its end: the rendered
// tokens the scanner stored, the ids it returned (blank separated) and what
// it wrote to standard output.
struct ScanOutcome {
    std::string tokens;
    std::string ids;
    std::string output;
};
ScanOutcome scanLine(const std::string& line);

// The line with everything but letters, digits and dashes shown as '_', for
// test names.
std::string printableLine(const std::string& line);

// What the program prints after an accepted line.
extern const std::string kAcceptedTail;
// The invalid-input message naming word.
std::string invalidInput(const std::string& word);

#endif
