/*
 * Reads the one number after the option into a byte and puts it into the parsed object of each
 * selected adapter. The handler has to run before newParsedObject, which only passes on what was
 * stored.
 */
#include "PciLinkSpeedParser.h"

#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "PciLinkSpeedParsedObject.h"
#include "Token.h"

static ParserFactoryRegistration<PciLinkSpeedParser> gPciLinkSpeedParserRegDummy;

PciLinkSpeedParser::PciLinkSpeedParser(unsigned short tokenId) : Parser(tokenId), PciLinkSpeed_(0) {
    addMasterToken(TOKEN_PCISETLINKSPEED, "PciSetLinkSpeed");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    // The base has a row for the command word already; the newest row is found first, so this one
    // takes its place.
    registerHandler(TOKEN_PCISETLINKSPEED, &PciLinkSpeedParser::handleAdpOpToken);
}

ParsedObject* PciLinkSpeedParser::newParsedObject(unsigned char displayId) {
    return new PciLinkSpeedParsedObject(tokenId_, PciLinkSpeed_, displayId);
}

int PciLinkSpeedParser::handleAdpOpToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_PCISETLINKSPEED)) return -1;
    tokenId_ = TOKEN_PCISETLINKSPEED;
    // The code is one byte: a larger number would be cut to another speed,
    // and 0 names no speed.
    unsigned long long value = 0;
    if (ParserUtil::takeNumberIn(tokens, index + 1u, 1u, 0xFFu, &value) != 0) return -1;
    // The range check above ends at 0xFF, so the cast loses nothing.
    PciLinkSpeed_ = static_cast<unsigned char>(value);
    return 0;
}
