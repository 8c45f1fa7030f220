/*
 * Turns the tokens that follow an option into values: numbers, texts, file names and drive lists.
 * The look-aheads reach the line through tokenAt, which answers null past its end, and mark what
 * they take as processed, a mark checkWidths later relies on. Refusals of a number find the option
 * to name by walking back along the line and print one message. The file name is the only state
 * kept between calls, shared by the whole process.
 */
#include "ParserUtil.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ArrayListIterator.h"
#include "EnclSlotId.h"
#include "Token.h"
#include "TokenIds.h"
#include "TokenValueInt.h"
#include "TokenValueStr.h"
#include "VxUtil.h"

string ParserUtil::fileName_;

ParserUtil::ParserUtil() {}
ParserUtil::~ParserUtil() {}

int ParserUtil::handleFileToken(ArrayList<Token*>* tokens, unsigned char index) {
    ArrayListIterator<Token*> it(tokens, index);
    if (it.isDone()) return -1;
    Token* token = it.getCurrentItem();
    if (token->getTokenId() != TOKEN_F) return -1;
    token->setProcessedFlag(true);
    it.next();
    if (it.isDone()) return -1;
    Token* name = it.getCurrentItem();
    name->setProcessedFlag(true);
    TokenValue* value = name->getTokenValue();
    // Both tokens are marked by now, but the file name of an earlier -f stays in place on this
    // failure.
    if (value == nullptr) return -1;
    fileName_ = value->toString();
    return 0;
}

string ParserUtil::getFileName() { return fileName_; }

void ParserUtil::forgetFileName() { fileName_ = string(); }

namespace {
// Decimal value of the leading digits of text, stopping at the first other
// character; false when the value exceeds limit.
bool leadingNumber(const char* text, unsigned long limit, unsigned long* out) {
    // The limit is tested after each digit, so value is never above it when the next
    // multiplication comes and a long run of digits cannot overflow. With limit 65534, "65535"
    // goes 6, 65, 655, 6553, 65535 and fails at the last digit.
    unsigned long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10u + static_cast<unsigned long>(*text - '0');
        if (value > limit) return false;
    }
    *out = value;
    return true;
}
}  // namespace

int ParserUtil::extractEnclIdSlotId(const char* piece, unsigned short* enclosure, unsigned char* slot) {
    if (piece == nullptr || enclosure == nullptr || slot == nullptr) return 1;
    while (*piece == ' ') ++piece;
    const char* colon = std::strchr(piece, ':');
    if (colon == nullptr) return 1;
    unsigned long encl = 0;
    if (colon == piece) {
        // ":4" gives 0xFFFF with slot 4. A typed enclosure number stops at 0xFFFE, so it cannot be
        // mistaken for this value.
        encl = kNoEnclosure;
    } else if (piece[0] == '?') {
        encl = kLoneEnclosure;
    } else if (!leadingNumber(piece, kMaxEnclosureId, &encl)) {
        return 1;
    }
    unsigned long slotNumber = 0;
    if (!leadingNumber(colon + 1, 255, &slotNumber)) return 1;
    // Nothing but blanks may follow the slot: 252:0:1 is no drive of 252:0.
    const char* rest = colon + 1;
    while (*rest >= '0' && *rest <= '9') ++rest;
    while (*rest == ' ' || *rest == '\t') ++rest;
    // The outputs are written only after this last check, so a refused piece leaves the caller's
    // values as they were.
    if (*rest != '\0') return 1;
    *enclosure = static_cast<unsigned short>(encl);
    *slot = static_cast<unsigned char>(slotNumber);
    return 0;
}

EnclSlotIdList* ParserUtil::getEnclIdSlotIdList(const char* text) {
    if (text == nullptr) return nullptr;
    EnclSlotIdList* list = new EnclSlotIdList(4);
    // strtok_r writes terminators into the text it splits, so it works on a copy, ending zero
    // included.
    std::vector<char> copy(text, text + std::strlen(text) + 1);
    const char* separators = ", \t";
    char* save = nullptr;
    // A run of separators counts as one: "252:0, 252:1" gives two pieces. A text of separators
    // alone gives an empty list, not null.
    for (char* piece = strtok_r(copy.data(), separators, &save); piece != nullptr;
         piece = strtok_r(nullptr, separators, &save)) {
        unsigned short encl = 0;
        unsigned char slot = 0;
        // One bad piece drops the whole list, and so does a 256th pair. With 255 entries the
        // unsigned char index in freeEnclIdSlotIdList can still reach the count and end its loop.
        if (extractEnclIdSlotId(piece, &encl, &slot) != 0 || list->getCount() == 255) {
            freeEnclIdSlotIdList(list);
            return nullptr;
        }
        list->add(new EnclSlotId(encl, slot));
    }
    return list;
}

void ParserUtil::freeEnclIdSlotIdList(EnclSlotIdList* list) {
    // Null is accepted, so callers may pass a list that was never made.
    if (list == nullptr) return;
    for (unsigned char i = 0; i < list->getCount(); ++i) delete list->get(i);
    delete list;
}

bool ParserUtil::takeDriveList(ArrayList<Token*>* tokens, unsigned at, EnclSlotIdList** list) {
    Token* token = tokenAt(tokens, at);
    if (token == nullptr || token->getTokenId() != TOKEN_CHANNEL_TARGET_LIST) return false;
    TokenValueStr* value = dynamic_cast<TokenValueStr*>(token->getTokenValue());
    if (value == nullptr) return false;
    // The old list goes only once the token has proved to be a drive list, so *list must be null
    // or a list the caller owns on entry. True does not promise a list: the caller still has to
    // test *list for null.
    freeEnclIdSlotIdList(*list);
    *list = getEnclIdSlotIdList(value->getValue().c_str());
    token->setProcessedFlag(true);
    return true;
}

Token* ParserUtil::tokenAt(ArrayList<Token*>* tokens, unsigned at) {
    // The position is compared at full width before it is narrowed. A handler at index 255 asking
    // for index + 1u passes 256, which is refused here instead of wrapping to token 0.
    if (tokens == nullptr || at >= tokens->getCount()) return nullptr;
    return tokens->get(static_cast<unsigned char>(at));
}

bool ParserUtil::takeNumber(ArrayList<Token*>* tokens, unsigned at, int* value) {
    Token* token = tokenAt(tokens, at);
    int number = 0;
    // The token is not marked as taken wide, so checkWidths still refuses a typed value above
    // INT_MAX after the handlers have run.
    if (token == nullptr || token->getTokenId() != TOKEN_NUMBER || getIntValue(token, &number) != 0) return false;
    token->setProcessedFlag(true);
    *value = number;
    return true;
}

bool ParserUtil::takeText(ArrayList<Token*>* tokens, unsigned at, string* text) {
    Token* token = tokenAt(tokens, at);
    if (token == nullptr || token->getTokenId() != TOKEN_ALPHANUM_CONSTANT) return false;
    TokenValue* value = token->getTokenValue();
    if (value == nullptr) return false;
    token->setProcessedFlag(true);
    *text = value->toString();
    return true;
}

bool ParserUtil::takeFlag(ArrayList<Token*>* tokens, unsigned at, unsigned short tokenId) {
    Token* token = tokenAt(tokens, at);
    if (token == nullptr || token->getTokenId() != tokenId) return false;
    token->setProcessedFlag(true);
    return true;
}

int ParserUtil::takeAction(ArrayList<Token*>* tokens, unsigned from,
                           const std::function<bool(unsigned short tokenId)>& isAction, unsigned short* action) {
    bool seen = false;
    for (unsigned at = from; tokenAt(tokens, at) != nullptr; ++at) {
        Token* token = tokenAt(tokens, at);
        if (!isAction(token->getTokenId())) continue;
        // The same action given twice also counts as two. By then the first is marked and its id
        // is already in *action, so the caller must go by the result.
        if (seen) return -1;
        seen = true;
        token->setProcessedFlag(true);
        *action = token->getTokenId();
    }
    return 0;
}

int ParserUtil::getIntValue(Token* token, int* value) {
    if (token == nullptr || value == nullptr) return -1;
    // The cast gives null for a token without a value as well as for one whose value is not an
    // integer.
    TokenValueInt* number = dynamic_cast<TokenValueInt*>(token->getTokenValue());
    if (number == nullptr) return -1;
    *value = number->getValue();
    return 0;
}

namespace {
// The option a value on the line belongs to: the nearest keyword before it.
string optionBefore(ArrayList<Token*>* tokens, unsigned at) {
    while (at > 0) {
        --at;
        // Value tokens have an empty name, so the walk passes over them: for the second number
        // after an option, the first number is skipped and the option is found.
        const string name = ParserUtil::optionName(ParserUtil::tokenAt(tokens, at));
        if (name.length() > 0) return name;
    }
    return string("");
}

// Whether the word at `at` follows a secret value with no keyword between
// them: it may be a piece of a key typed with a blank, and is not shown.
bool followsSecret(ArrayList<Token*>* tokens, unsigned at) {
    while (at > 0) {
        --at;
        Token* token = ParserUtil::tokenAt(tokens, at);
        // Values in between do not end the search, so the third piece of a split key is caught as
        // well as the second.
        if (token->isSecret()) return true;
        if (ParserUtil::optionName(token).length() > 0) return false;
    }
    return false;
}
// Whether a number's digits (a decimal point among them) make zero, which a
// sign does not change.
bool isZero(const string& digits) {
    const char* text = digits.c_str();
    // Empty text is not zero: the loop below would otherwise let it through. "0.00" is zero, "0.5"
    // is not.
    if (text == nullptr || *text == '\0') return false;
    for (; *text != '\0'; ++text) {
        if (*text != '0' && *text != '.') return false;
    }
    return true;
}
}  // namespace

int ParserUtil::takeNumberIn(ArrayList<Token*>* tokens, unsigned at, unsigned long long low, unsigned long long high,
                             unsigned long long* value) {
    Token* token = tokenAt(tokens, at);
    if (token == nullptr || token->getTokenId() != TOKEN_NUMBER) return -1;
    TokenValueInt* number = dynamic_cast<TokenValueInt*>(token->getTokenValue());
    if (number == nullptr) return -1;
    // Marked before the range test, so a number refused for its range counts as processed too.
    token->setProcessedFlag(true);
    const unsigned long long typed = number->getTypedValue();
    if (typed < low || typed > high) return refuseNumber(tokens, at, low, high);
    // Exempts the token from checkWidths: 3000000000 with high at 4294967295 is valid here but
    // would be refused there for not fitting an int.
    token->setTakenWide();
    *value = typed;
    return 0;
}

int ParserUtil::refuseValue(const char* value, const char* option, const char* low, const char* high) {
    PRINT_MESSAGE(0x20005, value, option, low, high);
    return -1;
}

int ParserUtil::refuseValue(const char* value, const char* option, unsigned long long low, unsigned long long high) {
    // The largest 64-bit value has 20 digits, so 24 bytes hold it with its terminator.
    char lowText[24];
    char highText[24];
    std::snprintf(lowText, sizeof lowText, "%llu", low);
    std::snprintf(highText, sizeof highText, "%llu", high);
    return refuseValue(value, option, lowText, highText);
}

int ParserUtil::refuseNumber(ArrayList<Token*>* tokens, unsigned at, unsigned long long low, unsigned long long high) {
    char lowText[24];
    char highText[24];
    std::snprintf(lowText, sizeof lowText, "%llu", low);
    std::snprintf(highText, sizeof highText, "%llu", high);
    return refuseNumber(tokens, at, lowText, highText);
}

int ParserUtil::refuseNumber(ArrayList<Token*>* tokens, unsigned at, const char* low, const char* high) {
    Token* token = tokenAt(tokens, at);
    TokenValueInt* number = token != nullptr ? dynamic_cast<TokenValueInt*>(token->getTokenValue()) : nullptr;
    // The message shows the text as typed rather than the converted value. Both strings are kept
    // in locals because refuseValue receives pointers into them.
    const string typed = number != nullptr ? number->getTypedText() : string("");
    const string option = optionBefore(tokens, at);
    return refuseValue(typed.c_str(), option.c_str(), low, high);
}

string ParserUtil::optionName(Token* token) {
    // These kinds carry values, not keywords. A new kind of value token has to be added here, or
    // optionBefore would stop at it and messages would name a value as the option.
    if (token == nullptr || token->getTokenId() == TOKEN_NUMBER || token->getTokenId() == TOKEN_DEC_NUMBER ||
        token->getTokenId() == TOKEN_ALPHANUM_CONSTANT || token->getTokenId() == TOKEN_CHANNEL_TARGET_LIST ||
        token->getTokenId() == TOKEN_ENCDEVID_LIST || token->getTokenId() == TOKEN_PERCENT) {
        return string("");
    }
    const string text = token->shownText();
    if (!token->isDashed()) return text;
    return string(string("-") + text);
}

bool ParserUtil::checkSigns(ArrayList<Token*>* tokens, const std::function<bool(unsigned at)>& dashIsSyntax) {
    for (unsigned at = 0; tokenAt(tokens, at) != nullptr; ++at) {
        Token* token = tokenAt(tokens, at);
        if (!token->hasSignDropped()) continue;
        TokenValueInt* number = dynamic_cast<TokenValueInt*>(token->getTokenValue());
        // A number without an integer value, such as a decimal, is judged by its shown text
        // instead.
        const string digits = number != nullptr ? number->getTypedText() : token->shownText();
        if (isZero(digits) || dashIsSyntax(at)) continue;
        // The value as typed, with its sign; the placeholder for what may be
        // a piece of a key.
        string typed = string(string("-") + digits);
        // Only the typed text is replaced; the option is still named.
        if (followsSecret(tokens, at)) typed = string(Token::kSecretShown);
        const string option = optionBefore(tokens, at);
        PRINT_MESSAGE(0x20006, typed.c_str(), option.c_str());
        return false;
    }
    return true;
}

bool ParserUtil::checkWidths(ArrayList<Token*>* tokens) {
    for (unsigned at = 0; tokenAt(tokens, at) != nullptr; ++at) {
        Token* token = tokenAt(tokens, at);
        // Only numbers taken as an int matter here: an unprocessed one has not been used by a
        // handler, and one taken wide was already checked against its own range.
        if (token->getTokenId() != TOKEN_NUMBER || !token->isProcessed() || token->isTakenWide()) continue;
        TokenValueInt* number = dynamic_cast<TokenValueInt*>(token->getTokenValue());
        // 2147483647 passes, 2147483648 is refused.
        if (number == nullptr || number->getTypedValue() <= static_cast<unsigned long long>(INT_MAX)) continue;
        const string option = optionBefore(tokens, at);
        refuseValue(number->getTypedText().c_str(), option.c_str(), 0u, static_cast<unsigned long long>(INT_MAX));
        return false;
    }
    return true;
}
