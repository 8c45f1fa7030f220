/*
 * Collects an action, a sub-option with its value and a file name, and passes them to a
 * PerfMonParsedObject. The constructor routes the action and sub-option words to one handler and
 * the file word to ParserUtil, from which newParsedObject fetches the name. Fields that no word
 * has set stay 0. This parser does not check which action goes with which sub-option.
 */
#include "PerfMonParser.h"

#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "PerfMonParsedObject.h"
#include "Token.h"
#include "VxUtil.h"

static ParserFactoryRegistration<PerfMonParser> gPerfMonParserRegDummy;

PerfMonParser::PerfMonParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_PERFMON, "PerfMon");
    addMasterToken(TOKEN_START, "Start");
    addMasterToken(TOKEN_STOP, "Stop");
    addMasterToken(TOKEN_GETRESULTS, "GetResults");
    addMasterToken(TOKEN_INTERVAL, "interval");
    addMasterToken(TOKEN_FORMAT, "format");
    addMasterToken(TOKEN_CSV, "csv");
    addMasterToken(TOKEN_F, "f");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_AALL, "aAll");
    for (unsigned short id : {TOKEN_START, TOKEN_STOP, TOKEN_GETRESULTS, TOKEN_INTERVAL, TOKEN_FORMAT})
        registerHandler(id, &PerfMonParser::handleSuboptionToken);
    registerHandler(TOKEN_F, &ParserUtil::handleFileToken);
}

int PerfMonParser::handleSuboptionToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = ParserUtil::tokenAt(tokens, index);
    if (token == nullptr) return -1;
    switch (token->getTokenId()) {
        case TOKEN_START:
            // Start, stop and get-results share option_, so the last one handled wins; they leave
            // the switch by break and are marked processed at the end.
            option_ = PerfMonParsedObject::kStart;
            break;
        case TOKEN_STOP:
            option_ = PerfMonParsedObject::kStop;
            break;
        case TOKEN_GETRESULTS:
            option_ = PerfMonParsedObject::kGetResults;
            break;
        case TOKEN_INTERVAL: {
            token->setProcessedFlag(true);
            // Interval and format share suboption_ and suboptionVal_, so handling one overwrites
            // what the other stored.
            suboption_ = PerfMonParsedObject::kInterval;
            Token* number = ParserUtil::tokenAt(tokens, index + 1u);
            if (number == nullptr || number->getTokenId() != TOKEN_NUMBER) return -1;
            int minutes = 0;
            if (ParserUtil::getIntValue(number, &minutes) != 0) {
                PRINT_MESSAGE(0x11, static_cast<int>(ParsedObject::kNoAdapter), "TokenValueInt");
                return -1;
            }
            // Checked before the cast to unsigned short: 1 and 1440 pass, 0 and 1441 are refused
            // with the accepted range.
            if (minutes <= 0 || minutes > kMaxInterval) {
                return ParserUtil::refuseNumber(tokens, index + 1u, 1u, static_cast<unsigned long long>(kMaxInterval));
            }
            suboptionVal_ = static_cast<unsigned short>(minutes);
            number->setProcessedFlag(true);
            return 0;
        }
        case TOKEN_FORMAT:
            token->setProcessedFlag(true);
            suboption_ = PerfMonParsedObject::kFormat;
            // The csv word must come directly after format; anything else there fails the parse of
            // this option.
            if (!ParserUtil::takeFlag(tokens, index + 1u, TOKEN_CSV)) return -1;
            suboptionVal_ = PerfMonParsedObject::kFormatCsv;
            return 0;
        default:
            return -1;
    }
    token->setProcessedFlag(true);
    return 0;
}

ParsedObject* PerfMonParser::newParsedObject(unsigned char displayId) {
    return new PerfMonParsedObject(tokenId_, option_, suboption_, suboptionVal_, ParserUtil::getFileName(), displayId);
}
