#include "SecretOptions.h"

#include "KeywordTable.h"
#include "TokenIds.h"

#include <cstring>
#include <string>

bool isSecretOption(int tokenId) {
    switch (tokenId) {
        case TOKEN_SECURITYKEY:
        case TOKEN_PASSPHRASE:
        case TOKEN_OLDSECURITYKEY:
        case TOKEN_OLDPASSPHRASE:
            return true;
        default:
            return false;
    }
}

bool takesSecret(int commandId) {
    switch (commandId) {
        case TOKEN_CREATESECURITYKEY:
        case TOKEN_CHANGESECURITYKEY:
        case TOKEN_VERIFYSECURITYKEY:
        case TOKEN_CFGFOREIGN:
            return true;
        default:
            return false;
    }
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The keyword an argument starts with, read as the scanner reads an option
// word (one '-', blanks, letters): its token id, TOKEN_UNKNOWN when the
// letters are no keyword or there are none; *rest is the text after the
// letters.
int leadingKeyword(int context, const char* arg, const char** rest) {
    const char* p = arg;
    while (isBlank(*p)) ++p;
    if (*p == '-') ++p;
    while (isBlank(*p)) ++p;
    const char* from = p;
    while (isLetter(*p)) ++p;
    *rest = p;
    if (p == from) return TOKEN_UNKNOWN;
    const std::string word(from, static_cast<std::size_t>(p - from));
    int id = TOKEN_UNKNOWN;
    validate_reserve_word(context, word.c_str(), &id, nullptr, nullptr);
    return id;
}

// Whether the text holds nothing but numbers and their separators.
bool onlyNumbers(const char* p) { return p[std::strspn(p, "0123456789,:[] \t")] == '\0'; }

void overwrite(char* p) {
    for (volatile char* v = p; *v != '\0'; ++v) *v = '*';
}

}  // namespace

void wipeSecretArguments(int argc, char** argv) {
    if (argc < 2 || argv == nullptr || argv[1] == nullptr) return;
    const char* rest = nullptr;
    // Whether any argument names a command that takes a key (global options
    // may stand before the command word).
    bool secretLine = false;
    for (int i = 1; i < argc && argv[i] != nullptr && !secretLine; ++i)
        secretLine = takesSecret(leadingKeyword(kCommandContext, argv[i], &rest));
    bool valueNext = false;
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        char* arg = argv[i];
        if (valueNext) {
            valueNext = false;
            overwrite(arg);
            continue;
        }
        const int id = leadingKeyword(i == 1 ? kCommandContext : kCommandWordContext, arg, &rest);
        if (isSecretOption(id)) {
            // The value follows in this argument or, when only blanks do,
            // in the next one.
            const char* after = rest;
            while (isBlank(*after)) ++after;
            if (*after == '\0') {
                valueNext = true;
            } else {
                overwrite(const_cast<char*>(rest));
            }
            continue;
        }
        if (secretLine && (id == TOKEN_UNKNOWN || !onlyNumbers(rest))) overwrite(arg);
    }
}
