// Parser of -AdpBIOS with exactly one action: -Enbl, -Dsbl, -Dsply, -SOE,
// -BE, -HCOE, -HSM, -EnblAutoSelectBootLd or -DsblAutoSelectBootLd.
#ifndef ADPBIOSPARSER_H
#define ADPBIOSPARSER_H

#include "Parser.h"

class AdpBiosParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPBIOS};

    explicit AdpBiosParser(unsigned short tokenId);

    static bool isAction(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

    int handleAdpBiosToken(ArrayList<Token*>* tokens, unsigned char index);

private:
    unsigned short action_;
};

#endif
