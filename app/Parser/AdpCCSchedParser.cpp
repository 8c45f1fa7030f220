/*
 * Builds up a sub-operation, a mode, a start time and a delay from separate options and hands
 * them, with the logical drives of the inherited ldList_, to a parsed object. The handlers share
 * subOp_, which says what the command does: choosing a mode sets it outright, while a start time
 * or a delay claims it only if nothing else has. A mode typed with a delay is therefore one mode
 * change, whichever of the two is handled first.
 */
#include "AdpCCSchedParser.h"

#include <cstring>

#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "ScheduleStartTime.h"
#include "Token.h"
#include "VxUtil.h"

static ParserFactoryRegistration<AdpCCSchedParser> gAdpCCSchedParserRegDummy;

AdpCCSchedParser::AdpCCSchedParser(unsigned short tokenId)
    : LdObjectsParser(tokenId),
      subOp_(SUBOP_INVALID),
      mode_(CC_SCHED_MODE_INVALID),
      execDelay_(AdpCCSchedParsedObject::kNoDelay),
      excludeLd_(false) {
    registerHandler(TOKEN_ADPCCSCHED, &AdpCCSchedParser::handleCCSchedToken);
    registerHandler(TOKEN_MODESEQ, &AdpCCSchedParser::handleCCSchedModeToken);
    registerHandler(TOKEN_MODECONC, &AdpCCSchedParser::handleCCSchedModeToken);
    registerHandler(TOKEN_SETSTARTTIME, &AdpCCSchedParser::handleCCSchedStartTimeToken);
    registerHandler(TOKEN_SETDELAY, &AdpCCSchedParser::handleCCSchedExecDelayToken);
    registerHandler(TOKEN_EXCLUDELD, &AdpCCSchedParser::handleCCSchedExcludeLdToken);
    // A tm_mday of 0 is no real day of the month, so the zeroed struct cannot be mistaken for a
    // typed date.
    std::memset(&startTime_, 0, sizeof startTime_);
}

// The command word and, right after it, -Info or -Dsbl; any other token is
// left to its own handler.
int AdpCCSchedParser::handleCCSchedToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_ADPCCSCHED)) return -1;
    // The command word alone is refused; something has to follow it.
    if (ParserUtil::tokenAt(tokens, index + 1u) == nullptr) return -1;
    if (ParserUtil::takeFlag(tokens, index + 1u, TOKEN_INFO)) {
        subOp_ = SUBOP_INFO;
    } else if (ParserUtil::takeFlag(tokens, index + 1u, TOKEN_DSBL)) {
        subOp_ = SUBOP_SETMODE;
        mode_ = CC_SCHED_MODE_DISABLE;
    }
    return 0;
}

int AdpCCSchedParser::handleCCSchedModeToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (ParserUtil::takeFlag(tokens, index, TOKEN_MODESEQ)) {
        mode_ = CC_SCHED_MODE_SEQUENTIAL;
    } else if (ParserUtil::takeFlag(tokens, index, TOKEN_MODECONC)) {
        mode_ = CC_SCHED_MODE_CONCURRENT;
    } else {
        return -1;
    }
    subOp_ = SUBOP_SETMODE;
    return 0;
}

int AdpCCSchedParser::handleCCSchedStartTimeToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_SETSTARTTIME)) return -1;
    if (subOp_ == SUBOP_INVALID) subOp_ = SUBOP_SETSTARTTIME;
    return ScheduleStartTime::take(tokens, index + 1u, &startTime_);
}

int AdpCCSchedParser::handleCCSchedExecDelayToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_SETDELAY)) return -1;
    // When a start time was handled first, subOp_ stays SUBOP_SETSTARTTIME and the delay just
    // travels along in execDelay_.
    if (subOp_ == SUBOP_INVALID) subOp_ = SUBOP_SETDELAY;
    int value = 0;
    if (!ParserUtil::takeNumber(tokens, index + 1u, &value)) return -1;
    execDelay_ = static_cast<unsigned>(value);
    // 1193046 * 3600 is 4294965600, which still fits in 32 bits; one more hour does not. A
    // negative number has become a huge one through the cast and fails here too.
    if (execDelay_ > kMaxDelayHours) {
        PRINT_MESSAGE(0x1, "Invalid Delay Value \n");
        return -1;
    }
    return 0;
}

int AdpCCSchedParser::handleCCSchedExcludeLdToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_EXCLUDELD)) return -1;
    excludeLd_ = true;
    return 0;
}

ParsedObject* AdpCCSchedParser::newParsedObject(unsigned char displayId) {
    std::vector<unsigned char> lds;
    // The numbers go over in list order; with none given the vector stays empty.
    for (unsigned i = 0; i < ldList_.getCount(); ++i) lds.push_back(ldList_.get(static_cast<unsigned char>(i)));
    return new AdpCCSchedParsedObject(tokenId_, subOp_, mode_, execDelay_, &startTime_, lds, displayId);
}
