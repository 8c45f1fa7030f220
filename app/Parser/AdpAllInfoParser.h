// Parser of -AdpAllInfo: the command word and an adapter selection.
#ifndef ADPALLINFOPARSER_H
#define ADPALLINFOPARSER_H

#include "Parser.h"

class AdpAllInfoParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPALLINFO};

    explicit AdpAllInfoParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
