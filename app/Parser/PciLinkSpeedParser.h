// Parser of -PciSetLinkSpeed N: the link speed code (1 to 255; a code that
// does not fit its byte, or 0, is refused) and an adapter selection.
#ifndef PCILINKSPEEDPARSER_H
#define PCILINKSPEEDPARSER_H

#include "Parser.h"

class PciLinkSpeedParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PCISETLINKSPEED};

    explicit PciLinkSpeedParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

    int handleAdpOpToken(ArrayList<Token*>* tokens, unsigned char index);

private:
    unsigned char PciLinkSpeed_;
};

#endif
