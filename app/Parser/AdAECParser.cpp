/*
 * Turns the tokens of the AdpAEC command into AdAECPo objects. The constructor names tokens and
 * binds handlers, handleSuboptionToken stores the suboption and its numbers in members, and
 * newParsedObject packs those members for one adapter. The handlers therefore have to run before
 * an object is made. A missing or out-of-range value makes the suboption handler return -1.
 */
#include "AdAECParser.h"

#include "AdAECPo.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"

static ParserFactoryRegistration<AdAECParser> gAdAECParserRegDummy;

namespace {
// The capture file of -get without -f, in the working directory.
const char kDefaultCaptureFile[] = "CvAEC.dat";
}  // namespace

AdAECParser::AdAECParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_ADPAEC, "AdpAEC");
    addMasterToken(TOKEN_START, "start");
    addMasterToken(TOKEN_STOP, "stop");
    addMasterToken(TOKEN_DISABLE, "disable");
    addMasterToken(TOKEN_CAPTUREMODE, "captureMode");
    addMasterToken(TOKEN_SHOW, "show");
    addMasterToken(TOKEN_GET, "get");
    addMasterToken(TOKEN_FILTER, "filter");
    addMasterToken(TOKEN_CLEAR, "clear");
    addMasterToken(TOKEN_F, "f");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    // These suboptions share one handler that switches on the token id again, so an id added here
    // also needs a case there or it ends in the default's -1.
    for (unsigned short id : {TOKEN_START, TOKEN_STOP, TOKEN_DISABLE, TOKEN_CAPTUREMODE, TOKEN_GET, TOKEN_SHOW,
                              TOKEN_FILTER, TOKEN_CLEAR}) {
        registerHandler(id, &AdAECParser::handleSuboptionToken);
    }
    registerHandler(TOKEN_F, &ParserUtil::handleFileToken);
}

AdAECParser::~AdAECParser() {}

// Accepts a number from 0 to high and changes Value only on success.
bool AdAECParser::takeValue(ArrayList<Token*>* tokens, unsigned at, unsigned long long high) {
    unsigned long long n = 0;
    if (ParserUtil::takeNumberIn(tokens, at, 0u, high, &n) != 0) return false;
    Value = n;
    return true;
}

int AdAECParser::handleSuboptionToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = ParserUtil::tokenAt(tokens, index);
    if (token == nullptr) return -1;
    const unsigned at = index;
    switch (token->getTokenId()) {
        case TOKEN_START: {
            token->setProcessedFlag(true);
            subOption_ = AdAECPo::kStart;
            Token* next = ParserUtil::tokenAt(tokens, at + 1u);
            if (next == nullptr) return -1;
            // The event count is optional: when the adapter selection follows directly, numEvents_
            // keeps its value. Otherwise, with start at index 1, the flag must be at 2 and the
            // number at 3.
            if (next->getTokenId() == TOKEN_A || next->getTokenId() == TOKEN_AALL) return 0;
            if (!ParserUtil::takeFlag(tokens, at + 1u, TOKEN_NUMEVENTS) || !takeValue(tokens, at + 2u, 0xFFFFFFFFu)) {
                return -1;
            }
            numEvents_ = static_cast<std::uint32_t>(Value);
            return 0;
        }
        case TOKEN_STOP:
            token->setProcessedFlag(true);
            subOption_ = AdAECPo::kStop;
            return 0;
        case TOKEN_DISABLE:
            token->setProcessedFlag(true);
            subOption_ = AdAECPo::kDisable;
            return 0;
        case TOKEN_SHOW:
            token->setProcessedFlag(true);
            subOption_ = AdAECPo::kShow;
            return 0;
        case TOKEN_GET: {
            token->setProcessedFlag(true);
            subOption_ = AdAECPo::kGet;
            Token* next = ParserUtil::tokenAt(tokens, at + 1u);
            if (next == nullptr) return -1;
            // Only the presence of the file option is noted here; handleFileToken deals with the
            // option itself.
            if (next->getTokenId() == TOKEN_F) fileOption_ = true;
            // The token after -get is its own handler's.
            next->setProcessedFlag(false);
            return 0;
        }
        case TOKEN_CAPTUREMODE:
            token->setProcessedFlag(true);
            subOption_ = AdAECPo::kCaptureMode;
            // One of the two words must follow: continuous is stored as 0, full as 1, and anything
            // else fails.
            if (ParserUtil::takeFlag(tokens, at + 1u, TOKEN_CONTINUOUS)) {
                captureMode_ = 0;
            } else if (ParserUtil::takeFlag(tokens, at + 1u, TOKEN_FULL)) {
                captureMode_ = 1;
            } else {
                return -1;
            }
            return 0;
        // Both suboptions take the same tokens and differ only in the suboption stored. With
        // filter at index 1, the mask is at 2, the group flag at 3 and the group number at 4; none
        // may be left out.
        case TOKEN_FILTER:
        case TOKEN_CLEAR:
            token->setProcessedFlag(true);
            subOption_ = token->getTokenId() == TOKEN_FILTER ? AdAECPo::kFilter : AdAECPo::kClearMask;
            // The mask is a 32-bit field, the group one byte: a larger
            // number is refused, never cut.
            if (!takeValue(tokens, at + 1u, 0xFFFFFFFFu)) return -1;
            // Saved now because reading the group number overwrites Value.
            fltrVal_ = static_cast<std::uint32_t>(Value);
            if (!ParserUtil::takeFlag(tokens, at + 2u, TOKEN_GROUP) || !takeValue(tokens, at + 3u, 0xFFu)) return -1;
            grpVal_ = static_cast<unsigned char>(Value);
            return 0;
        default:
            return -1;
    }
}

// Each call builds a new object from the same stored values, so only the display id differs
// between adapters. The default file name is passed unless the file option came directly after
// get.
ParsedObject* AdAECParser::newParsedObject(unsigned char displayId) {
    const string fileName = fileOption_ ? ParserUtil::getFileName() : string(kDefaultCaptureFile);
    return new AdAECPo(tokenId_, subOption_, numEvents_, captureMode_, fltrVal_, grpVal_, fileName, displayId);
}
