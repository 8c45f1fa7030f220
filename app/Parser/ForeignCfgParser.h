// Parser of -CfgForeign: one action (-Scan, -Dsply, -Preview, -Import,
// -Clear), the index of a foreign configuration after every action but
// -Scan, and a key to unlock secured drives (-SecurityKey or -Passphrase).
// The key is kept as SecretText and never shown.
#ifndef FOREIGNCFGPARSER_H
#define FOREIGNCFGPARSER_H

#include "Parser.h"
#include "SecretText.h"

class ForeignCfgParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGFOREIGN};
    // No index typed: the action applies to every foreign configuration.
    static const unsigned char kAllConfigs = 0xFF;
    // Which key option was typed.
    static const unsigned char kNoKey = 0;
    static const unsigned char kPassPhrase = 1;
    static const unsigned char kSecurityKey = 2;

    explicit ForeignCfgParser(unsigned short tokenId);

    int handleActToken(ArrayList<Token*>* tokens, unsigned char index);
    int handlePassPhrase(ArrayList<Token*>* tokens, unsigned char index);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    unsigned short act_ = 0;
    unsigned char index_ = kAllConfigs;
    SecretText passPhrase_;
    unsigned char optPassphrase_ = kNoKey;
};

#endif
