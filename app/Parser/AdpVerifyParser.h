// Parser of -AdpSetVerify -f FileName and an adapter selection.
#ifndef ADPVERIFYPARSER_H
#define ADPVERIFYPARSER_H

#include "Parser.h"

class AdpVerifyParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPSETVERIFY};

    explicit AdpVerifyParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
