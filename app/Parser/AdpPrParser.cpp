/*
 * Parses the patrol read command into an action, one 16-bit value and a start time. A single
 * handler on the command word drives everything: it checks the sub-option that follows, stores its
 * token id in action_ and, for three of the sub-options, passes on to takeValue or takeStartTime
 * for the argument. newParsedObject then hands over all three fields, whichever of them the action
 * uses, so the unused ones go out with the values set in the constructor.
 */
#include "AdpPrParser.h"

#include <cstring>

#include "AdpPrParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "ScheduleStartTime.h"
#include "Token.h"
#include "VxUtil.h"

static ParserFactoryRegistration<AdpPrParser> gAdpPrParserRegDummy;

namespace {

// The ids accepted right after the command word. A new sub-option needs a case here as well as its
// keyword in the constructor, or the handler returns -1.
bool isSubOption(unsigned short id) {
    switch (id) {
        case TOKEN_ENBLAUTO:
        case TOKEN_ENBLMAN:
        case TOKEN_INFO:
        case TOKEN_SETDELAY:
        case TOKEN_MAXCONCURRENTPD:
        case TOKEN_START:
        case TOKEN_STOP:
        case TOKEN_DSBL:
        case TOKEN_SETSTARTTIME:
        case TOKEN_SUSPEND:
        case TOKEN_RESUME:
        case TOKEN_SSDPATROLREADENBL:
        case TOKEN_SSDPATROLREADDSBL:
            return true;
        default:
            return false;
    }
}

}  // namespace

AdpPrParser::AdpPrParser(unsigned short tokenId) : Parser(tokenId), action_(0), option_(255) {
    addMasterToken(TOKEN_ADPPR, "AdpPR");
    addMasterToken(TOKEN_ENBLAUTO, "EnblAuto");
    addMasterToken(TOKEN_ENBLMAN, "EnblMan");
    addMasterToken(TOKEN_DSBL, "Dsbl");
    addMasterToken(TOKEN_SSDPATROLREADENBL, "SSDPARTOLREADENBL");
    addMasterToken(TOKEN_SSDPATROLREADDSBL, "SSDPARTOLREADDSBL");
    addMasterToken(TOKEN_INFO, "Info");
    addMasterToken(TOKEN_START, "Start");
    addMasterToken(TOKEN_STOP, "Stop");
    addMasterToken(TOKEN_SUSPEND, "Suspend");
    addMasterToken(TOKEN_RESUME, "Resume");
    addMasterToken(TOKEN_SETDELAY, "SetDelay");
    addMasterToken(TOKEN_SETSTARTTIME, "setStartTime");
    addMasterToken(TOKEN_MAXCONCURRENTPD, "maxConcurrentPD");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    registerHandler(TOKEN_ADPPR, &AdpPrParser::handleAdpPrToken);
    std::memset(&startTime_, 0, sizeof startTime_);
}

// The command word, its sub-option right after it, and what the sub-option
// takes.
int AdpPrParser::handleAdpPrToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_ADPPR)) return -1;
    const unsigned at = index + 1u;
    Token* sub = ParserUtil::tokenAt(tokens, at);
    if (sub == nullptr || !isSubOption(sub->getTokenId())) return -1;
    sub->setProcessedFlag(true);
    action_ = sub->getTokenId();
    // takeValue reads action_ to choose its range, so action_ has to be set before this call.
    if (action_ == TOKEN_SETDELAY || action_ == TOKEN_MAXCONCURRENTPD) return takeValue(tokens, at + 1u);
    if (action_ == TOKEN_SETSTARTTIME) return takeStartTime(tokens, at + 1u);
    return 0;
}

// The delay (hours): 0 to 65535; the concurrency, a count of drives held in
// one byte: 0 to 255.
int AdpPrParser::takeValue(ArrayList<Token*>* tokens, unsigned at) {
    if (action_ == TOKEN_MAXCONCURRENTPD) {
        unsigned long long count = 0;
        if (ParserUtil::takeNumberIn(tokens, at, 0u, 255u, &count) != 0) return -1;
        option_ = static_cast<unsigned short>(count);
        return 0;
    }
    int value = 0;
    if (!ParserUtil::takeNumber(tokens, at, &value)) return -1;
    // The cast lets one comparison cover both ends: -1 becomes 4294967295 and is refused just like
    // 65536.
    if (static_cast<unsigned>(value) > 65535u) {
        PRINT_MESSAGE(0x1, "Invalid value provided! Valid values are 0 ~ 65535.\n");
        return -1;
    }
    option_ = static_cast<unsigned short>(value);
    return 0;
}

// The date and hour; the daylight-saving flag of the current local time.
int AdpPrParser::takeStartTime(ArrayList<Token*>* tokens, unsigned at) {
    if (ScheduleStartTime::take(tokens, at, &startTime_) != 0) return -1;
    const std::time_t now = std::time(nullptr);
    std::tm local;
    // time reports failure as -1 and localtime_r as null; in either case tm_isdst stays as take
    // left it and the start time is still accepted.
    if (now != static_cast<std::time_t>(-1) && localtime_r(&now, &local) != nullptr) {
        startTime_.tm_isdst = local.tm_isdst;
    }
    return 0;
}

ParsedObject* AdpPrParser::newParsedObject(unsigned char displayId) {
    return new AdpPrParsedObject(tokenId_, action_, option_, &startTime_, displayId);
}
