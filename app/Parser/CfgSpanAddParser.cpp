/*
 * Adds the span-add command's own words to the options that CfgParser already handles. Each
 * handler marks its tokens and leaves what it learned in a field or in the base's lists.
 * newParsedObject reads those fields afterwards, so it judges the level once the options are in
 * and then lets the base build the object.
 */
#include "CfgSpanAddParser.h"

#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"

static ParserFactoryRegistration<CfgSpanAddParser> gCfgSpanAddParserRegDummy;

namespace {
// The lowest level typed as a spanned one (10, 50, 60; which of them the
// controller builds is the processor's check).
const unsigned char kLowestSpannedLevel = 10;
}  // namespace

CfgSpanAddParser::CfgSpanAddParser(unsigned short tokenId) : CfgParser(tokenId), forceLDCfg_(false), enblPI_(false) {
    addMasterToken(TOKEN_CFGSPANADD, "CfgSpanAdd");
    registerHandler(TOKEN_CFGSPANADD, &CfgSpanAddParser::handleTokenSpanAddCfg);
    registerHandler(TOKEN_ARRAY, &CfgSpanAddParser::handleTokenArray);
    registerHandler(TOKEN_ENBLPI, &CfgSpanAddParser::handleEnblPIToken);
    registerHandler(TOKEN_FORCE, &CfgSpanAddParser::handleForceToken);
}

int CfgSpanAddParser::handleTokenSpanAddCfg(ArrayList<Token*>* tokens, unsigned char index) {
    return ParserUtil::takeFlag(tokens, index, TOKEN_CFGSPANADD) ? 0 : -1;
}

// -ArrayN: the number names nothing; the drive list after it is the next
// array.
int CfgSpanAddParser::handleTokenArray(ArrayList<Token*>* tokens, unsigned char index) {
    int number = 0;
    // The number must be there but is dropped, so -Array5 typed before -Array2 is accepted and the
    // drive lists keep the typed order.
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_ARRAY) || !ParserUtil::takeNumber(tokens, index + 1u, &number))
        return -1;
    return 0;
}

int CfgSpanAddParser::handleEnblPIToken(ArrayList<Token*>* tokens, unsigned char index) {
    return takeSwitch(tokens, index, TOKEN_ENBLPI, &enblPI_);
}

int CfgSpanAddParser::handleForceToken(ArrayList<Token*>* tokens, unsigned char index) {
    return takeSwitch(tokens, index, TOKEN_FORCE, &forceLDCfg_);
}

ParsedObject* CfgSpanAddParser::newParsedObject(unsigned char displayId) {
    // kNotGiven is 0xFF and would pass the lower bound, so it needs its own test: level 5 and no
    // level both give null, 10 goes on.
    if (raidLevel_ < kLowestSpannedLevel || raidLevel_ == kNotGiven) return nullptr;
    return newAddParsedObject(displayId, forceLDCfg_, enblPI_);
}
