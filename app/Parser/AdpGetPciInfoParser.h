// Parser of -AdpGetPciInfo: the command word and an adapter selection.
// Registered in the Linux build only.
#ifndef ADPGETPCIINFOPARSER_H
#define ADPGETPCIINFOPARSER_H

#include "Parser.h"

class AdpGetPciInfoParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPGETPCIINFO};

    explicit AdpGetPciInfoParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
