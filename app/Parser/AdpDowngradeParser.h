// Parser of -AdpDowngrade: only the adapter selection.
#ifndef ADPDOWNGRADEPARSER_H
#define ADPDOWNGRADEPARSER_H

#include "Parser.h"

// Keeps no fields of its own: what it makes depends on the token id and the display id alone.
class AdpDowngradeParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPDOWNGRADE};

    explicit AdpDowngradeParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
