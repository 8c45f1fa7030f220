/*
 * Collects the hot spare options of a line and passes them to PdHspParsedObject. The handlers keep
 * the action, the flags and the array numbers in fields, while the drive list comes from
 * PdStateParser through list(). A line with none of the option words means a set action that is
 * revertible, not dedicated, without enclosure affinity and without arrays.
 */
#include "PdHspParser.h"

#include <new>

#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"

static ParserFactoryRegistration<PdHspParser> gPdHspParserRegDummy;

PdHspParser::PdHspParser(unsigned short tokenId)
    : PdStateParser(tokenId, "PDHSP"),
      enclAffinity_(false),
      isDedicated_(false),
      isRevertible_(true),
      hspAction_(HOTSPARE_SET) {
    registerHandler(TOKEN_SET, &PdHspParser::handleTokenSetRmv);
    registerHandler(TOKEN_RMV, &PdHspParser::handleTokenSetRmv);
    registerHandler(TOKEN_ENCLAFFINITY, &PdHspParser::handleTokenFlag);
    registerHandler(TOKEN_NONREVERTIBLE, &PdHspParser::handleTokenFlag);
    registerHandler(TOKEN_DEDICATED, &PdHspParser::handleTokenFlag);
    registerHandler(TOKEN_ARRAY, &PdHspParser::handleTokenArray);
}

int PdHspParser::handleTokenSetRmv(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens != nullptr ? tokens->get(index) : nullptr;
    if (token == nullptr) {
        return -1;
    }
    // With both words on a line, the one handled last decides the action.
    if (token->getTokenId() == TOKEN_SET) {
        hspAction_ = HOTSPARE_SET;
    } else if (token->getTokenId() == TOKEN_RMV) {
        hspAction_ = HOTSPARE_REMOVE;
    } else {
        return -1;
    }
    token->setProcessedFlag(true);
    return 0;
}

int PdHspParser::handleTokenFlag(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens != nullptr ? tokens->get(index) : nullptr;
    if (token == nullptr) {
        return -1;
    }
    switch (token->getTokenId()) {
        case TOKEN_ENCLAFFINITY:
            enclAffinity_ = true;
            break;
        case TOKEN_NONREVERTIBLE:
            isRevertible_ = false;
            break;
        case TOKEN_DEDICATED:
            isDedicated_ = true;
            break;
        default:
            return -1;
    }
    token->setProcessedFlag(true);
    return 0;
}

// Takes the option word and then the numbers behind it up to the first token that is not a number,
// so "-Array0,1,2" adds 0, 1 and 2. The word with no number behind it is accepted and adds
// nothing.
int PdHspParser::handleTokenArray(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_ARRAY)) {
        return -1;
    }
    int value = 0;
    for (unsigned at = index + 1u; ParserUtil::takeNumber(tokens, at, &value); ++at) {
        // Tested before the push and against the whole vector, so numbers from a repeated option
        // count too: with 16 stored, the next one is refused.
        if (value < 0 || arrayList_.size() >= kMaxArrays) {
            return -1;
        }
        arrayList_.push_back(static_cast<unsigned>(value));
    }
    return 0;
}

ParsedObject* PdHspParser::newParsedObject(unsigned char displayId) {
    if (list() == nullptr) {
        return nullptr;
    }
    ParsedObject* po = new (std::nothrow) PdHspParsedObject(TOKEN_PDHSP, list(), arrayList_, enclAffinity_,
                                                            isDedicated_, isRevertible_, hspAction_, displayId);
    // listTaken() waits for a successful allocation, because after a failed one no object holds
    // the list.
    if (po != nullptr) {
        listTaken();
    }
    return po;
}
