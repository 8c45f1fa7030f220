/*
 * Cuts one command line into tokens by longest-match rules. nextToken() works forward from pos_:
 * the start state picks the matchers, a matcher only measures, takeMatch() cuts the text out, and
 * an action method looks it up or converts it, records it with noteWord(), stores a token and sets
 * the state for the next word. How a word is read therefore depends on the words before it,
 * through the start state, the keyword context and the special and secret flags. Scan to the end
 * before calling releaseTokens(), since no token can be stored after it.
 */
#include "TkLex.h"

#include "KeywordTable.h"
#include "SecretOptions.h"
#include "TokenIds.h"
#include "TokenValueInt.h"
#include "TokenValueStr.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// A newline is not a blank here, though isSpace() accepts it: the matchers must stop at a newline,
// while the trimming helpers may remove it.
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// The cast matters where char is signed: a byte above 127 would reach isspace as a negative
// number, for which its behaviour is undefined.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string trimmed(const std::string& s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && isSpace(s[b])) {
        ++b;
    }
    while (e > b && isSpace(s[e - 1])) {
        --e;
    }
    return s.substr(b, e - b);
}

std::string rtrimmed(const std::string& s) {
    std::size_t e = s.size();
    while (e > 0 && isSpace(s[e - 1])) {
        --e;
    }
    return s.substr(0, e);
}

std::string ltrimmed(const std::string& s) {
    std::size_t b = 0;
    while (b < s.size() && isSpace(s[b])) {
        ++b;
    }
    return s.substr(b);
}

// The matchers below return the length of the longest text at t[i..] that
// their rule matches, 0 when it matches nothing.
struct Cursor {
    const std::string& t;
    std::size_t i;
    // Past the end this yields '\0', so callers can test the next character without a bounds check
    // of their own.
    char at() const { return i < t.size() ? t[i] : '\0'; }
    void blanks() {
        while (i < t.size() && isBlank(t[i])) {
            ++i;
        }
    }
    bool digits() {
        std::size_t from = i;
        while (i < t.size() && isDigit(t[i])) {
            ++i;
        }
        return i > from;
    }
    bool take(char c) {
        // The bounds test is still needed beside at(): without it take('\0') would succeed at the
        // end and move i beyond the text.
        if (at() == c && i < t.size()) {
            ++i;
            return true;
        }
        return false;
    }
};

// [ \t]*-?[ \t]*[^ \t\n-]*[ \t]*
std::size_t matchCommandWord(const std::string& t, std::size_t p) {
    Cursor c{t, p};
    c.blanks();
    c.take('-');
    c.blanks();
    // A '-' ends the word, so "-Abc-d" gives "-Abc" here and leaves "-d" for the next call. Since
    // blanks, a dash and other characters are each consumed by some step, the result is 0 only at
    // a newline or at the end of the text.
    while (c.i < t.size() && !isBlank(t[c.i]) && t[c.i] != '\n' && t[c.i] != '-') {
        ++c.i;
    }
    c.blanks();
    return c.i - p;
}

// -?[ \t]*[A-Za-z]+[ \t]*
std::size_t matchOptionWord(const std::string& t, std::size_t p) {
    Cursor c{t, p};
    if (c.take('-')) {
        c.blanks();
    }
    std::size_t from = c.i;
    while (c.i < t.size() && isLetter(t[c.i])) {
        ++c.i;
    }
    // A dash without letters is no option word. In "-5" the dash is thus left for echoUnmatched(),
    // and the 5 is matched as an integer on the next pass.
    if (c.i == from) {
        return 0;
    }
    c.blanks();
    return c.i - p;
}

// [0-9]+\.[0-9]{1,3}  or  \.[0-9]{1,3}[ \t]*
std::size_t matchDecimal(const std::string& t, std::size_t p) {
    Cursor c{t, p};
    bool whole = c.digits();
    if (!c.take('.')) {
        return 0;
    }
    std::size_t n = 0;
    // At most three fraction digits belong to the match: "1.2345" matches as "1.234" and the 5
    // starts the next word.
    while (n < 3 && isDigit(c.at())) {
        ++c.i;
        ++n;
    }
    if (n == 0) {
        return 0;
    }
    // Only the form without a whole part takes trailing blanks. After "1.5 " the blank stays in
    // the line and is dropped by echoUnmatched().
    if (!whole) {
        c.blanks();
    }
    return c.i - p;
}

// [0-9]+[ \t]*
std::size_t matchInteger(const std::string& t, std::size_t p) {
    Cursor c{t, p};
    if (!c.digits()) {
        return 0;
    }
    c.blanks();
    return c.i - p;
}

// %[ \t]*
std::size_t matchPercent(const std::string& t, std::size_t p) {
    Cursor c{t, p};
    if (!c.take('%')) {
        return 0;
    }
    c.blanks();
    return c.i - p;
}

// One enclosure:slot item: ([0-9]+|\?)?[ \t]*:[ \t]*[0-9]+
bool enclosureSlot(Cursor& c) {
    std::size_t from = c.i;
    // The enclosure may be digits, '?' or absent, so "252:0", "?:0" and ":0" are all items.
    if (!c.digits()) {
        c.take('?');
    }
    c.blanks();
    if (!c.take(':')) {
        // A failed item puts the cursor back where it started, so a partial match such as "252:"
        // consumes nothing.
        c.i = from;
        return false;
    }
    c.blanks();
    if (!c.digits()) {
        c.i = from;
        return false;
    }
    return true;
}

bool number(Cursor& c) { return c.digits(); }

// \[[ \t]*I([ \t]*(,[ \t]*)?I)*[ \t]*\][ \t]*  for the item pattern I.
std::size_t matchList(const std::string& t, std::size_t p, bool (*item)(Cursor&)) {
    Cursor c{t, p};
    if (!c.take('[')) {
        return 0;
    }
    c.blanks();
    if (!item(c)) {
        return 0;
    }
    for (;;) {
        // Blanks and a comma count only when an item follows them, otherwise the cursor returns to
        // this point. In "[1,]" the comma is given back, the closing bracket is not found there,
        // and the whole list fails. The separator itself is optional: "[1 2]" is a list of two.
        // The loop ends because each accepted item consumes at least one digit.
        std::size_t before = c.i;
        c.blanks();
        if (c.take(',')) {
            c.blanks();
        }
        if (!item(c)) {
            c.i = before;
            break;
        }
    }
    c.blanks();
    if (!c.take(']')) {
        return 0;
    }
    c.blanks();
    return c.i - p;
}

// "[^"]*"[ \t]*
std::size_t matchQuoted(const std::string& t, std::size_t p) {
    if (p >= t.size() || t[p] != '"') {
        return 0;
    }
    // The search runs across newlines, so quoted text may span them. With no closing quote nothing
    // matches, and the opening quote is dropped as a single character.
    std::size_t close = t.find('"', p + 1);
    if (close == std::string::npos) {
        return 0;
    }
    Cursor c{t, close + 1};
    c.blanks();
    return c.i - p;
}

// [^ \t\n]*[ \t]*, at least one character.
std::size_t matchFreeText(const std::string& t, std::size_t p) {
    Cursor c{t, p};
    // Only a newline or the end of the text gives 0. Dashes, quotes and brackets are ordinary
    // characters here.
    while (c.i < t.size() && !isBlank(t[c.i]) && t[c.i] != '\n') {
        ++c.i;
    }
    c.blanks();
    return c.i - p;
}

}  // namespace

char* rtrim(char* s) {
    // The argument must be a terminated, writable string; null is not accepted. The text shrinks
    // from its end, so a string of white space alone becomes empty.
    std::size_t n = std::strlen(s);
    while (n > 0 && isSpace(s[n - 1])) {
        s[--n] = '\0';
    }
    return s;
}

char* ltrim(char* s) {
    std::size_t b = 0;
    while (s[b] != '\0' && isSpace(s[b])) {
        ++b;
    }
    if (b > 0) {
        // Source and target overlap, which memmove allows and memcpy does not. The extra byte
        // carries the terminator along.
        std::memmove(s, s + b, std::strlen(s + b) + 1);
    }
    return s;
}

// A null line scans as an empty one. The list is allocated without throwing, so tokens_ may be
// null from the start; append() and secretText() then fail and their words give TOKEN_UNKNOWN.
TkLex::TkLex(const char* line)
    : line_(line != nullptr ? line : ""),
      pos_(0),
      startState_(kCommandState),
      commandContext_(kCommandContext),
      specialHandling_(false),
      tokens_(new (std::nothrow) TokenList(4)),
      secretValueNext_(false),
      followsSecret_(false),
      signPending_(false),
      secretLine_(false) {}

TkLex::~TkLex() {
    // Does nothing when releaseTokens() has handed the list over, since tokens_ is null by then.
    deleteTokens();
    // The line may hold a key.
    wipeText(line_);
}

TokenList* TkLex::releaseTokens() {
    TokenList* list = tokens_;
    tokens_ = nullptr;
    return list;
}

void TkLex::deleteTokens() {
    if (tokens_ == nullptr) {
        return;
    }
    for (unsigned int i = 0; i < tokens_->getCount(); ++i) {
        // The narrowing cast keeps the index intact because at most kMaxTokens (255) tokens are
        // stored, so the highest index is 254.
        delete tokens_->get(static_cast<unsigned char>(i));
    }
    delete tokens_;
    tokens_ = nullptr;
}

// Takes over value from the call on: when no token can be made for it, it is deleted here, so
// callers must not touch it after a failure.
bool TkLex::append(unsigned short id, TokenValue* value) {
    Token* token = new (std::nothrow) Token(id, value);
    if (token == nullptr) {
        delete value;
        return false;
    }
    // A number right after a dropped "-" was typed negative.
    if (signPending_ && (id == TOKEN_NUMBER || id == TOKEN_DEC_NUMBER)) {
        token->setSignDropped();
    }
    // Cleared for each token whatever its kind, so a dropped dash can mark only the token directly
    // after it.
    signPending_ = false;
    if (tokens_ == nullptr || tokens_->getCount() >= kMaxTokens || tokens_->add(token) != 0) {
        delete token;
        return false;
    }
    return true;
}

void TkLex::checkMatchLength(std::size_t length) const {
    // The input buffer must hold the word itself; the blanks around it are
    // part of the match but not of the word.
    std::size_t first = 0;
    while (first < length && isBlank(line_[pos_ + first])) {
        ++first;
    }
    std::size_t end = length;
    while (end > first && isBlank(line_[pos_ + end - 1])) {
        --end;
    }
    // Here only the word counts, while the next test counts the blanks too. A word of 20000
    // characters stops at this test; one of 9000 passes it and stops at the next, as does a short
    // word followed by 9000 blanks.
    if (end - first > kInputBufferSize) {
        std::fflush(stdout);
        std::fprintf(stderr, "input buffer overflow, can't enlarge buffer because scanner uses REJECT\n");
        std::exit(2);
    }
    if (length > kMaxMatch) {
        std::fflush(stdout);
        std::fprintf(stderr, "token too large, exceeds YYLMAX\n");
        std::exit(2);
    }
}

std::string TkLex::takeMatch(std::size_t length) {
    // Must run before pos_ moves, because the check reads the match from pos_.
    checkMatchLength(length);
    std::string s = line_.substr(pos_, length);
    pos_ += length;
    return s;
}

void TkLex::echoUnmatched() {
    const char c = line_[pos_];
    if (!followsSecret_ && !secretLine_) {
        std::fputc(static_cast<unsigned char>(c), stdout);
    }
    ++pos_;
    // A blank leaves the flag as it is, so "- 5" counts as negative just like "-5"; any other
    // character, a comma included, clears it. The dash is also a stray character for the test
    // below, so it marks the token before it as well as the number after it.
    if (c == '-') {
        signPending_ = true;
    } else if (!isBlank(c)) {
        signPending_ = false;
    }
    // Commas between numbers are dropped by design; anything else dropped
    // is marked on the word before it, for the parsers that must refuse it.
    if (c != ',' && !isBlank(c) && tokens_ != nullptr && tokens_->getCount() > 0) {
        tokens_->get(static_cast<unsigned char>(tokens_->getCount() - 1))->setStrayAfter();
    }
}

void TkLex::noteWord(const std::string& word, bool keyword) {
    // The flag is cleared before the text is chosen, so a keyword that follows a secret value is
    // itself recorded as typed.
    if (keyword) {
        followsSecret_ = false;
    }
    lastWord_ = followsSecret_ || (secretLine_ && !keyword) ? std::string(Token::kSecretShown) : word;
}

int TkLex::nextToken() {
    while (pos_ < line_.size()) {
        std::size_t length = 0;
        switch (startState_) {
            case kCommandState:
                length = matchCommandWord(line_, pos_);
                // A length of 0 can only mean a newline here, as pos_ is inside the line.
                if (length == 0) {
                    // A newline: nothing.
                    ++pos_;
                    continue;
                }
                return commandWord(takeMatch(length));
            case kOptionState: {
                int rule = 0;
                scanOptionState(length, rule);
                if (length == 0) {
                    echoUnmatched();
                    // A dropped character gives the caller no id; the loop goes on to the next
                    // one.
                    continue;
                }
                const std::string s = takeMatch(length);
                switch (rule) {
                    case 3:
                        return optionWord(s);
                    case 4:
                        // A newline starts a new command: the next word is again looked up as a
                        // command word. No id is returned for the newline itself.
                        commandContext_ = kCommandContext;
                        startState_ = kCommandState;
                        continue;
                    case 5:
                        return decimal(s);
                    case 6:
                        return integer(s);
                    case 7:
                        return percent(s);
                    case 8:
                        return bracketedList(s, TOKEN_CHANNEL_TARGET_LIST);
                    case 9:
                        return bracketedList(s, TOKEN_ENCDEVID_LIST);
                    default:
                        return quotedText(s);
                }
            }
            default:
                length = matchFreeText(line_, pos_);
                // Only a newline gets here. It is dropped without leaving the free-text state, so
                // the awaited word may stand on the next line.
                if (length == 0) {
                    echoUnmatched();
                    continue;
                }
                std::string word = takeMatch(length);
                const int id = freeText(word);
                // The word may have been a key, so this copy is overwritten once freeText() is
                // done with it.
                wipeText(word);
                return id;
        }
    }
    return TOKEN_END;
}

// Longest match among the option-state rules; on equal lengths the earlier
// rule wins.
int TkLex::scanOptionState(std::size_t& length, int& rule) {
    length = 0;
    rule = 0;
    if (line_[pos_] == '\n') {
        length = 1;
        rule = 4;
        return rule;
    }
    struct Candidate {
        int rule;
        std::size_t length;
    } candidates[] = {
        {3, matchOptionWord(line_, pos_)},
        {5, matchDecimal(line_, pos_)},
        {6, matchInteger(line_, pos_)},
        {7, matchPercent(line_, pos_)},
        {8, matchList(line_, pos_, enclosureSlot)},
        {9, matchList(line_, pos_, number)},
        {10, matchQuoted(line_, pos_)},
    };
    for (const Candidate& c : candidates) {
        if (c.length > length) {
            length = c.length;
            rule = c.rule;
        }
    }
    return rule;
}

int TkLex::commandWord(const std::string& matched) {
    // The match may begin with blanks, which must go before the dash test: "  - Abc " gives dash
    // and "Abc".
    std::string s = ltrimmed(matched);
    bool dash = !s.empty() && s[0] == '-';
    std::string p = trimmed(dash ? s.substr(1) : s);

    int id = TOKEN_UNKNOWN;
    int next = 0;
    validate_reserve_word(commandContext_, p.c_str(), &id, nullptr, &next);
    // Once set it stays for the rest of the line.
    secretLine_ = secretLine_ || takesSecret(id);
    noteWord((dash ? "-" : "") + p, id != TOKEN_UNKNOWN);
    if (id == TOKEN_UNKNOWN) {
        handle_unknown_token(p.c_str());
        // The state and context are left unchanged, so the word after an unknown command is read
        // as a command word again.
        return TOKEN_UNKNOWN;
    }
    if (!append(static_cast<unsigned short>(id), new (std::nothrow) TokenValueStr(string(p.c_str())))) {
        return TOKEN_UNKNOWN;
    }
    if (dash) {
        // append() has just succeeded, so the list exists and its last token is this one.
        tokens_->get(static_cast<unsigned char>(tokens_->getCount() - 1))->setDashed();
    }
    // From here on option words are looked up in the context the command names; optionWord() never
    // changes it.
    commandContext_ = next;
    if (isSecretOption(id)) {
        // No command starts so; the line is refused, and its value is
        // still kept off the screen.
        secretValueNext_ = true;
        startState_ = kFreeTextState;
        return id;
    }
    switch (id) {
        case TOKEN_ADPSETSASA:
        case TOKEN_ADPSETSUBOEMID:
            startState_ = kFreeTextState;
            break;
        case TOKEN_HELP:
        case TOKEN_H:
        case TOKEN_QUESTION_MARK:
            specialHandling_ = true;
            startState_ = kFreeTextState;
            break;
        // These commands still continue with options, but the flag makes a later TOKEN_NAME take
        // its next word as free text.
        case TOKEN_LDSETPROP:
        case TOKEN_SNAPSHOT:
        case TOKEN_CFGQUICKTIERADD:
            specialHandling_ = true;
            startState_ = kOptionState;
            break;
        default:
            startState_ = kOptionState;
            break;
    }
    return id;
}

int TkLex::optionWord(const std::string& s) {
    // An option match never starts with a blank, so the dash can be tested without trimming first.
    bool dash = !s.empty() && s[0] == '-';
    std::string p = trimmed(dash ? s.substr(1) : s);

    int id = TOKEN_UNKNOWN;
    int next = kAnyContext;
    validate_reserve_word(commandContext_, p.c_str(), &id, nullptr, &next);
    noteWord((dash ? "-" : "") + p, id != TOKEN_UNKNOWN);
    if (id == TOKEN_UNKNOWN) {
        handle_unknown_token(p.c_str());
        return TOKEN_UNKNOWN;
    }
    if (!append(static_cast<unsigned short>(id), new (std::nothrow) TokenValueStr(string(p.c_str())))) {
        return TOKEN_UNKNOWN;
    }
    if (dash) {
        tokens_->get(static_cast<unsigned char>(tokens_->getCount() - 1))->setDashed();
    }
    // The flag alone does not change how the next word is read. The context that the keyword table
    // gives for a secret option must be the free-text state, or the value will not reach
    // secretText().
    secretValueNext_ = isSecretOption(id);
    switch (id) {
        case TOKEN_STARTOFFSET:
        case TOKEN_ENDOFFSET:
        case TOKEN_SNAPSHOTNAME:
        case TOKEN_VIEWNAME:
            startState_ = kFreeTextState;
            break;
        case TOKEN_NAME:
            // Without the flag the state stays as it is, and the word after the name option is
            // scanned by the option rules.
            if (specialHandling_) {
                startState_ = kFreeTextState;
            }
            break;
        default:
            // Only a context that names a start state switches to it.
            if (next >= kCommandState && next <= kFreeTextState) {
                startState_ = next;
            }
            break;
    }
    return id;
}

int TkLex::freeText(const std::string& matched) {
    // Tested first, so that a key is neither copied into an unwiped string here nor passed to
    // noteWord().
    if (secretValueNext_) {
        return secretText(matched);
    }
    std::string s = trimmed(matched);
    noteWord(s, false);
    if (!specialHandling_) {
        startState_ = kOptionState;
        return append(TOKEN_ALPHANUM_CONSTANT, new (std::nothrow) TokenValueStr(string(s.c_str())))
                   ? TOKEN_ALPHANUM_CONSTANT
                   : TOKEN_UNKNOWN;
    }
    // After a help form or a command that takes a free name, a few global
    // options are still recognised in place of the text.
    specialHandling_ = false;
    int id = TOKEN_UNKNOWN;
    validate_reserve_word(commandContext_, skip_command_option_prefix(s.c_str()), &id, nullptr, nullptr);
    switch (id) {
        case TOKEN_APPLOGFILE:
            // The file name that follows is free text as well.
            break;
        case TOKEN_PAGE:
        case TOKEN_SILENT:
        case TOKEN_NOLOG:
            startState_ = kOptionState;
            break;
        default:
            // Other keywords count as plain text here, so a command name after a help word becomes
            // a text constant and not a command.
            id = TOKEN_ALPHANUM_CONSTANT;
            startState_ = kOptionState;
            break;
    }
    return append(static_cast<unsigned short>(id), new (std::nothrow) TokenValueStr(string(s.c_str()))) ? id
                                                                                                        : TOKEN_UNKNOWN;
}

int TkLex::secretText(const std::string& matched) {
    secretValueNext_ = false;
    startState_ = kOptionState;
    std::string s = trimmed(matched);
    // The key is copied into text and s is wiped at once, before any step that can return early.
    string text(s.c_str());
    wipeText(s);
    // The word itself is never the last word: the placeholder is.
    followsSecret_ = true;
    noteWord(std::string(), false);
    TokenValueStr* value = new (std::nothrow) TokenValueStr(text);
    // Wiped before the null test, so that no return path leaves this copy behind.
    text.wipe();
    if (value == nullptr) {
        return TOKEN_UNKNOWN;
    }
    Token* token = new (std::nothrow) Token(TOKEN_ALPHANUM_CONSTANT, value);
    if (token == nullptr) {
        // No token exists yet to wipe the text on deletion, so it is done by hand.
        value->getValue().wipe();
        delete value;
        return TOKEN_UNKNOWN;
    }
    // Marked before the list is tried, so that a token the list refuses is already secret when it
    // is deleted.
    token->markSecret();
    if (tokens_ == nullptr || tokens_->getCount() >= kMaxTokens || tokens_->add(token) != 0) {
        delete token;
        return TOKEN_UNKNOWN;
    }
    return TOKEN_ALPHANUM_CONSTANT;
}

int TkLex::bracketedList(const std::string& matched, int tokenId) {
    std::string s = rtrimmed(matched);
    // Drop the brackets and the blanks inside them.
    std::string inner = trimmed(s.substr(1, s.size() - 2));
    noteWord("[" + inner, false);
    return append(static_cast<unsigned short>(tokenId), new (std::nothrow) TokenValueStr(string(inner.c_str())))
               ? tokenId
               : TOKEN_UNKNOWN;
}

int TkLex::quotedText(const std::string& matched) {
    std::string s = rtrimmed(matched);
    // Only the quotes are cut off; blanks inside them belong to the value. Two quotes with nothing
    // between them give an empty constant.
    std::string inner = s.substr(1, s.size() - 2);
    noteWord("\"" + inner, false);
    return append(TOKEN_ALPHANUM_CONSTANT, new (std::nothrow) TokenValueStr(string(inner.c_str())))
               ? TOKEN_ALPHANUM_CONSTANT
               : TOKEN_UNKNOWN;
}

int TkLex::decimal(const std::string& matched) {
    std::string s = trimmed(matched);
    noteWord(s, false);
    // The number stays text as typed, so ".5" is stored without a whole part.
    return append(TOKEN_DEC_NUMBER, new (std::nothrow) TokenValueStr(string(s.c_str()))) ? TOKEN_DEC_NUMBER
                                                                                         : TOKEN_UNKNOWN;
}

int TkLex::integer(const std::string& matched) {
    std::string s = rtrimmed(matched);
    noteWord(s, false);
    // The decimal value of the digits (INT_MAX for more than an int holds),
    // and the number as typed, so that no parser takes a cut value.
    return append(TOKEN_NUMBER, new (std::nothrow) TokenValueInt(s)) ? TOKEN_NUMBER : TOKEN_UNKNOWN;
}

int TkLex::percent(const std::string& matched) {
    std::string s = trimmed(matched);
    noteWord(s, false);
    return append(TOKEN_PERCENT, new (std::nothrow) TokenValueStr(string(s.c_str()))) ? TOKEN_PERCENT : TOKEN_UNKNOWN;
}
