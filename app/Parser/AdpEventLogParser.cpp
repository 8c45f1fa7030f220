/*
 * Turns the words of the event log command into AdpEventLogPo objects. The handlers registered in
 * the constructor mark the tokens they take and store the result in fields: the sub-option, the
 * class filter, the event count and the file name. newParsedObject hands those fields over
 * together with the drive list, so the handlers have to run first. It also counts its own calls,
 * because a later object must know that it is not the first.
 */
#include "AdpEventLogParser.h"

#include "AdpEventLogPo.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"

static ParserFactoryRegistration<AdpEventLogParser> gAdpEventLogParserRegDummy;

AdpEventLogParser::AdpEventLogParser(unsigned short tokenId) : LdObjectsParser(tokenId) {
    addMasterToken(TOKEN_ADPEVENTLOG, "AdpEventLog");
    addMasterToken(TOKEN_CLEAR, "Clear");
    addMasterToken(TOKEN_GETSINCEREBOOT, "getSinceReboot");
    addMasterToken(TOKEN_GETSINCESHUTDOWN, "getSinceShutdown");
    addMasterToken(TOKEN_GETEVENTLOGINFO, "getEventLogInfo");
    addMasterToken(TOKEN_GETEVENTS, "getEvents");
    addMasterToken(TOKEN_INCLUDEDELETED, "includeDeleted");
    addMasterToken(TOKEN_GETLATEST, "getLatest");
    addMasterToken(TOKEN_F, "f");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    // One handler serves all twelve ids and tells them apart in its switch; an id added here
    // without a case there makes the handler return -1.
    for (unsigned short id : {TOKEN_CLEAR, TOKEN_GETSINCEREBOOT, TOKEN_GETSINCESHUTDOWN, TOKEN_GETEVENTLOGINFO,
                              TOKEN_GETEVENTS, TOKEN_INCLUDEDELETED, TOKEN_GETLATEST, TOKEN_GETCCINCON, TOKEN_INFO,
                              TOKEN_WARNING, TOKEN_CRITICAL, TOKEN_FATAL}) {
        registerHandler(id, &AdpEventLogParser::handleSuboptionToken);
    }
    registerHandler(TOKEN_F, &AdpEventLogParser::handleFileToken);
}

AdpEventLogParser::~AdpEventLogParser() {}

// A later sub-option replaces an earlier one, while class words add up: -info with -fatal leaves
// both filter bits set.
int AdpEventLogParser::handleSuboptionToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = ParserUtil::tokenAt(tokens, index);
    if (token == nullptr) return -1;
    const unsigned short id = token->getTokenId();
    switch (id) {
        case TOKEN_CLEAR:
            suboption_ = AdpEventLogPo::kClear;
            break;
        case TOKEN_GETSINCEREBOOT:
            suboption_ = AdpEventLogPo::kSinceReboot;
            break;
        case TOKEN_GETSINCESHUTDOWN:
            suboption_ = AdpEventLogPo::kSinceShutdown;
            break;
        case TOKEN_GETEVENTLOGINFO:
            suboption_ = AdpEventLogPo::kLogInfo;
            break;
        case TOKEN_GETEVENTS:
            suboption_ = AdpEventLogPo::kAllEvents;
            break;
        case TOKEN_INCLUDEDELETED:
            suboption_ = AdpEventLogPo::kIncludeDeleted;
            break;
        case TOKEN_GETLATEST:
            suboption_ = AdpEventLogPo::kLatest;
            break;
        case TOKEN_GETCCINCON:
            suboption_ = AdpEventLogPo::kCcInconsistencies;
            break;
        case TOKEN_INFO:
            eventFilter_ |= AdpEventLogPo::kFilterInfo;
            break;
        case TOKEN_WARNING:
            eventFilter_ |= AdpEventLogPo::kFilterWarning;
            break;
        case TOKEN_CRITICAL:
            eventFilter_ |= AdpEventLogPo::kFilterCritical;
            break;
        case TOKEN_FATAL:
            eventFilter_ |= AdpEventLogPo::kFilterFatal;
            break;
        default:
            return -1;
    }
    token->setProcessedFlag(true);
    if (id == TOKEN_GETLATEST) {
        // The count is a 16-bit field: a larger one is refused, not cut.
        unsigned long long n = 0;
        // The count must stand right after the keyword. 0 and 65535 pass, 65536 returns -1 and
        // numEvents_ keeps its earlier value.
        if (ParserUtil::takeNumberIn(tokens, index + 1u, 0u, 0xFFFFu, &n) != 0) return -1;
        numEvents_ = static_cast<unsigned short>(n);
    }
    return 0;
}

int AdpEventLogParser::handleFileToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_F)) return -1;
    return ParserUtil::takeText(tokens, index + 1u, &fileName_) ? 0 : -1;
}

ParsedObject* AdpEventLogParser::newParsedObject(unsigned char displayId) {
    // The post-increment compares the old count: the first call sees 0 and passes false, the
    // second sees 1 and passes true.
    const bool append = made_++ != 0;
    return new AdpEventLogPo(tokenId_, fileName_, suboption_, eventFilter_, numEvents_, &ldList_, append, displayId);
}
