/*
 * Reads the command that configures all free drives and builds one CfgAutoParsedObject for a
 * display number. The handlers of this class store span count, hot-spare count and drive selection
 * switches, while the inherited ones store RAID level, cache policies and strip size. Both sets
 * meet in newParsedObject, which also adjusts the level to the span count, so it has to run after
 * all options are read.
 */
#include "CfgFreeAllDrvParser.h"

#include <new>

#include "CfgAutoParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"

static ParserFactoryRegistration<CfgFreeAllDrvParser> gCfgFreeAllDrvParserRegDummy;

namespace {

// The counts are bytes: a larger number is refused, not cut to another
// count.
const int kLargestCount = 0xFF;

}  // namespace

// The initial values are what a line without options asks for: one span, no hot spares,
// revertible, and every other switch off.
CfgFreeAllDrvParser::CfgFreeAllDrvParser(unsigned short tokenId)
    : CfgParser(tokenId),
      enclAffinity_(false),
      isDedicated_(false),
      isRevertible_(true),
      sataOnly_(false),
      enblPI_(false),
      spanCount_(1),
      hspCount_(0) {
    addMasterToken(TOKEN_CFGALLFREEDRV, "CfgAllFreeDrv");
    registerHandler(TOKEN_CFGALLFREEDRV, &CfgFreeAllDrvParser::handleTokenAllDrvCfg);
    registerHandler(TOKEN_SPANCOUNT, &CfgFreeAllDrvParser::handleTokenSpanCount);
    registerHandler(TOKEN_SATAONLY, &CfgFreeAllDrvParser::handleTokenSataOnly);
    registerHandler(TOKEN_HSPCOUNT, &CfgFreeAllDrvParser::handleTokenHspCount);
    registerHandler(TOKEN_HSPTYPE, &CfgFreeAllDrvParser::handleTokenHspType);
    registerHandler(TOKEN_ENCLAFFINITY, &CfgFreeAllDrvParser::handleTokenEnclAffinity);
    registerHandler(TOKEN_NONREVERTIBLE, &CfgFreeAllDrvParser::handleTokenNonRevertible);
    registerHandler(TOKEN_DEDICATED, &CfgFreeAllDrvParser::handleTokenDedicated);
    registerHandler(TOKEN_ENBLPI, &CfgFreeAllDrvParser::handleTokenEnblPI);
}

// Nothing is released here; the lists are members of CfgParser and its destructor clears them.
CfgFreeAllDrvParser::~CfgFreeAllDrvParser() {}

int CfgFreeAllDrvParser::handleTokenAllDrvCfg(ArrayList<Token*>* tokens, unsigned char index) {
    return ParserUtil::takeFlag(tokens, index, TOKEN_CFGALLFREEDRV) ? 0 : -1;
}

int CfgFreeAllDrvParser::handleTokenSpanCount(ArrayList<Token*>* tokens, unsigned char index) {
    int count = 0;
    // Numbers from 0 to 255 pass, so the cast below loses nothing. On refusal the earlier count
    // stays in place.
    if (numberAfter(tokens, index, TOKEN_SPANCOUNT, kLargestCount, &count) != 0) return -1;
    spanCount_ = static_cast<unsigned char>(count);
    return 0;
}

int CfgFreeAllDrvParser::handleTokenSataOnly(ArrayList<Token*>* tokens, unsigned char index) {
    return takeSwitch(tokens, index, TOKEN_SATAONLY, &sataOnly_);
}

int CfgFreeAllDrvParser::handleTokenHspCount(ArrayList<Token*>* tokens, unsigned char index) {
    int count = 0;
    if (numberAfter(tokens, index, TOKEN_HSPCOUNT, kLargestCount, &count) != 0) return -1;
    hspCount_ = static_cast<unsigned char>(count);
    return 0;
}

int CfgFreeAllDrvParser::handleTokenHspType(ArrayList<Token*>* tokens, unsigned char index) {
    // The word itself stores nothing; the details of the type come from the separate words for
    // dedicated, enclosure affinity and non-revertible.
    return ParserUtil::takeFlag(tokens, index, TOKEN_HSPTYPE) ? 0 : -1;
}

int CfgFreeAllDrvParser::handleTokenEnclAffinity(ArrayList<Token*>* tokens, unsigned char index) {
    return takeSwitch(tokens, index, TOKEN_ENCLAFFINITY, &enclAffinity_);
}

int CfgFreeAllDrvParser::handleTokenNonRevertible(ArrayList<Token*>* tokens, unsigned char index) {
    // The option has the opposite sense of the member, and takeSwitch can only set a flag to true,
    // so a local takes the switch and the member is cleared by hand.
    bool nonRevertible = false;
    if (takeSwitch(tokens, index, TOKEN_NONREVERTIBLE, &nonRevertible) != 0) return -1;
    isRevertible_ = false;
    return 0;
}

int CfgFreeAllDrvParser::handleTokenDedicated(ArrayList<Token*>* tokens, unsigned char index) {
    return takeSwitch(tokens, index, TOKEN_DEDICATED, &isDedicated_);
}

int CfgFreeAllDrvParser::handleTokenEnblPI(ArrayList<Token*>* tokens, unsigned char index) {
    return takeSwitch(tokens, index, TOKEN_ENBLPI, &enblPI_);
}

ParsedObject* CfgFreeAllDrvParser::newParsedObject(unsigned char displayId) {
    // Spans of a plain level make its spanned level: 1, 5 and 6 over two
    // spans or more are 10, 50 and 60.
    unsigned char level = raidLevel_;
    // Level 5 with two spans becomes 50, while level 0 stays 0. The bound of 9 keeps a level
    // already given as 10 from becoming 100 and leaves the "not given" marker alone; the largest
    // product, 90, fits the byte.
    if (spanCount_ > 1 && level <= 9) level = static_cast<unsigned char>(level * 10);
    // Null is returned when the allocation fails.
    return new (std::nothrow) CfgAutoParsedObject(
        tokenId_, level, readPolicy_, writePolicy_, cachePolicy_, badBbu_, strpSz_, sataOnly_, spanCount_, hspCount_,
        isDedicated_, enclAffinity_, isRevertible_, encryptTypeLDCfg_, powerSavingLevel_, enblPI_, cache_, displayId);
}
