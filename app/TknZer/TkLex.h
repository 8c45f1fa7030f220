// Scanner of the command line.
//
// Splits the line into words and values and hands out their token ids one at
// a time (nextToken), appending one Token per word to its token list as it
// goes. Three start states decide how the next word is read:
//   0 command state   - the first word, looked up as a command word;
//   1 option state    - option words (letters only), numbers, decimals, '%',
//                       bracketed lists and quoted text;
//   2 free-text state - the next blank-delimited word, whatever it holds.
// Keywords switch the state (see the actions in TkLex.cpp). Characters that
// no rule of the current state matches are written to standard output.
//
// Every scanner object starts from the command state with an empty list, so
// any number of lines can be scanned in one process.
#ifndef BREVANT_TKLEX_H
#define BREVANT_TKLEX_H

#include "TokenList.h"

#include <string>

class TkLex {
public:
    // Longest text one match may have.
    static constexpr std::size_t kMaxMatch = 8191;
    // Size of the scanner's input buffer; no single word may exceed it.
    static constexpr std::size_t kInputBufferSize = 16384;
    // Most tokens one line may hold (the token list's limit).
    static constexpr unsigned int kMaxTokens = 255;

    explicit TkLex(const char* line);
    ~TkLex();
    TkLex(const TkLex&) = delete;
    TkLex& operator=(const TkLex&) = delete;

    // The id of the next token; 0 at the end of the line. A word the keyword
    // table does not hold gives TOKEN_UNKNOWN and no token. Past the token
    // list's limit every further word also gives TOKEN_UNKNOWN (no token is
    // stored), so that such a line is refused.
    int nextToken();

    // Text of the last word scanned, as reported in the invalid-input
    // message (surrounding blanks removed, a leading dash kept). The value
    // of a secret option (SecretOptions.h), and every word after it up to
    // the next keyword (a key typed with a blank reaches the scanner as
    // several words), read Token::kSecretShown instead; so does every word
    // but a keyword in the line of a command that takes a key.
    const std::string& lastWord() const { return lastWord_; }

    // Hands the token list to the caller, who then owns it and its tokens.
    TokenList* releaseTokens();
    // Deletes the token list and its tokens.
    void deleteTokens();

private:
    enum StartState { kCommandState = 0, kOptionState = 1, kFreeTextState = 2 };

    int scanCommandState(std::size_t& length);
    int scanOptionState(std::size_t& length, int& rule);
    int commandWord(const std::string& s);
    int optionWord(const std::string& s);
    int freeText(const std::string& s);
    // The value of a secret option: a text token marked secret; no copy
    // of the text is left behind but the token's.
    int secretText(const std::string& s);
    int bracketedList(const std::string& s, int tokenId);
    int quotedText(const std::string& s);
    int decimal(const std::string& s);
    int integer(const std::string& s);
    int percent(const std::string& s);
    // Appends a token; false (and the token deleted) past the list's limit.
    bool append(unsigned short id, TokenValue* value);
    // Ends the run for a match of `length` characters at pos_ that the
    // scanner cannot hold.
    void checkMatchLength(std::size_t length) const;
    // The match of `length` characters at pos_ (checked as above); pos_
    // moves past it.
    std::string takeMatch(std::size_t length);
    // A character that no rule of the state matches goes to standard
    // output unchanged (unless it may belong to a secret value, or the
    // line's command takes a key); pos_
    // moves past it. One other than a comma or a blank marks the last token
    // (Token::hasStrayAfter).
    void echoUnmatched();
    // Records the word just scanned as the last word; `keyword` tells
    // whether the keyword table holds it.
    void noteWord(const std::string& word, bool keyword);

    std::string line_;
    std::size_t pos_;
    int startState_;
    int commandContext_;
    bool specialHandling_;
    TokenList* tokens_;
    std::string lastWord_;
    // The next free-text word is the value of a secret option.
    bool secretValueNext_;
    // The words since the last secret value are no keywords: they may be
    // pieces of it.
    bool followsSecret_;
    // The last character dropped was a "-", with nothing but blanks after
    // it: the next word stands right behind it (Token::hasSignDropped).
    bool signPending_;
    // The line's command takes a key (takesSecret): any word of it that is
    // no keyword may be one.
    bool secretLine_;
};

// Remove trailing and leading white space (isspace) in place; both return
// their argument. ltrim moves the rest of the text to the start.
char* rtrim(char* s);
char* ltrim(char* s);

#endif
