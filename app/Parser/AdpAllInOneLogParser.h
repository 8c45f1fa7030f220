// Parser of -AdpAlILog: the command word and an adapter selection.
#ifndef ADPALLINONELOGPARSER_H
#define ADPALLINONELOGPARSER_H

#include "Parser.h"

class AdpAllInOneLogParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPALILOG};

    explicit AdpAllInOneLogParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
