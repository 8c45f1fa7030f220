/*
 * Reduces the sub-option words of the terminal log command to one code and builds parsed objects
 * that carry it. The handlers write the code to suboption_, and parse reads it only after
 * acceptTokens has succeeded, so the field must be settled before newParsedObject runs.
 */
#include "AdpTTYLogParser.h"

#include "AdpTTYLogPo.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"

static ParserFactoryRegistration<AdpTTYLogParser> gAdpTTYLogParserRegDummy;

namespace {

struct SuboptionRow {
    unsigned short tokenId;
    unsigned char suboption;
};

// Drives both the registration in the constructor and the lookup in handleSuboptionToken, so the
// two agree on which tokens are served. TOKEN_DSPLY is kept out because it has a handler of its
// own.
const SuboptionRow kSuboptions[] = {
    {TOKEN_CLEAR, AdpTTYLogPo::kClear},   {TOKEN_BBUON, AdpTTYLogPo::kBbuOn},
    {TOKEN_BBUOFF, AdpTTYLogPo::kBbuOff}, {TOKEN_BBUOFFTEMP, AdpTTYLogPo::kBbuOffTemp},
    {TOKEN_BBUGET, AdpTTYLogPo::kBbuGet},
};

}  // namespace

AdpTTYLogParser::AdpTTYLogParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_FWTERMLOG, "FwTermLog");
    addMasterToken(TOKEN_CLEAR, "Clear");
    addMasterToken(TOKEN_BBUON, "BBUOn");
    addMasterToken(TOKEN_BBUOFF, "BBUOff");
    addMasterToken(TOKEN_BBUOFFTEMP, "BBUOffTemp");
    addMasterToken(TOKEN_DSPLY, "Dsply");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    for (const SuboptionRow& row : kSuboptions) registerHandler(row.tokenId, &AdpTTYLogParser::handleSuboptionToken);
    registerHandler(TOKEN_DSPLY, &AdpTTYLogParser::handleDisplayToken);
}

int AdpTTYLogParser::handleSuboptionToken(ArrayList<Token*>* tokens, unsigned char index) {
    for (const SuboptionRow& row : kSuboptions) {
        if (ParserUtil::takeFlag(tokens, index, row.tokenId)) {
            suboption_ = row.suboption;
            return 0;
        }
    }
    return -1;
}

int AdpTTYLogParser::handleDisplayToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_DSPLY)) return -1;
    suboption_ = AdpTTYLogPo::kDisplay;
    return 0;
}

ParsedObjectList* AdpTTYLogParser::parse(ArrayList<Token*>* tokens) {
    if (!acceptTokens(tokens)) return nullptr;
    // The field still holds kNoSuboption when no handler stored a code; returning null here keeps
    // that marker from reaching a parsed object.
    if (suboption_ == kNoSuboption) return nullptr;
    return newParsedObjects(ctlDisplayIdList_);
}

ParsedObject* AdpTTYLogParser::newParsedObject(unsigned char displayId) {
    return new AdpTTYLogPo(tokenId_, suboption_, displayId);
}
