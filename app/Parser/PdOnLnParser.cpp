/*
 * Serves four related drive commands with one parser. The handler for the command word translates
 * it into a sub-command, and newParsedObject combines that with the drive list kept by
 * PdStateParser. The resulting objects all carry the same token id, so the sub-command is what
 * tells them apart.
 */
#include "PdOnLnParser.h"

#include <new>

#include "ParserFactoryRegistration.h"
#include "PdOnLineParsedObject.h"
#include "Token.h"

static ParserFactoryRegistration<PdOnLnParser> gPdOnLnParserRegDummy;

PdOnLnParser::PdOnLnParser(unsigned short tokenId)
    : PdStateParser(tokenId, "PDONLINE"), suboption_(PdOnLineParsedObject::kOnline), pdLocateSubOption_(0) {
    registerHandler(TOKEN_PDONLINE, &PdOnLnParser::handleTokenpdOnline);
    registerHandler(TOKEN_PDMARKMISSING, &PdOnLnParser::handleTokenpdOnline);
    registerHandler(TOKEN_PDGETMISSING, &PdOnLnParser::handleTokenpdOnline);
    registerHandler(TOKEN_PDLOCATE, &PdOnLnParser::handleTokenpdOnline);
}

int PdOnLnParser::handleTokenpdOnline(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens != nullptr ? tokens->get(index) : nullptr;
    if (token == nullptr) {
        return -1;
    }
    switch (token->getTokenId()) {
        case TOKEN_PDONLINE:
            suboption_ = PdOnLineParsedObject::kOnline;
            break;
        case TOKEN_PDMARKMISSING:
            suboption_ = PdOnLineParsedObject::kMarkMissing;
            break;
        case TOKEN_PDGETMISSING:
            suboption_ = PdOnLineParsedObject::kGetMissing;
            break;
        case TOKEN_PDLOCATE: {
            suboption_ = PdOnLineParsedObject::kLocate;
            pdLocateSubOption_ = PdOnLineParsedObject::kLocateStart;
            // Start and stop have no handler registered here, so the word is looked for directly
            // behind the command and marked processed on the spot. "-PdLocate -stop" gives
            // kLocateStop; "-PdLocate -start" or any other next token leaves kLocateStart, and a
            // token that is neither word is left untouched.
            Token* next = tokens->get(static_cast<unsigned char>(index + 1));
            if (next != nullptr && next->getTokenId() == TOKEN_STOP) {
                next->setProcessedFlag(true);
                pdLocateSubOption_ = PdOnLineParsedObject::kLocateStop;
            } else if (next != nullptr && next->getTokenId() == TOKEN_START) {
                next->setProcessedFlag(true);
            }
            break;
        }
        default:
            return -1;
    }
    token->setProcessedFlag(true);
    return 0;
}

ParsedObject* PdOnLnParser::newParsedObject(unsigned char displayId) {
    // Get-missing goes on with a null list, which is then passed to the object as it is.
    if (list() == nullptr && suboption_ != PdOnLineParsedObject::kGetMissing) {
        return nullptr;
    }
    ParsedObject* po =
        new (std::nothrow) PdOnLineParsedObject(TOKEN_PDONLINE, list(), suboption_, pdLocateSubOption_, displayId);
    if (po != nullptr) {
        listTaken();
    }
    return po;
}
