/*
 * Makes the PCI information object from the token id and a display id, with three keywords and no
 * option fields.
 */
#include "AdpGetPciInfoParser.h"

#include "AdpGetPciInfoParsedObject.h"

AdpGetPciInfoParser::AdpGetPciInfoParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_ADPGETPCIINFO, "AdpGetPciInfo");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
}

ParsedObject* AdpGetPciInfoParser::newParsedObject(unsigned char displayId) {
    return new AdpGetPciInfoParsedObject(tokenId_, displayId);
}
