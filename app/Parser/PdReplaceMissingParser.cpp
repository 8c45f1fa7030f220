/*
 * Combines one drive list with an array number and a row number into a
 * PdReplaceMissingParsedObject. PdStateParser collects the drives, while one handler here serves
 * both number options and tells them apart by token id. Both numbers start at 0, which is what the
 * object gets when an option was not handled.
 */
#include "PdReplaceMissingParser.h"

#include <new>

#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "PdReplaceMissingParsedObject.h"
#include "Token.h"

static ParserFactoryRegistration<PdReplaceMissingParser> gPdReplaceMissingParserRegDummy;

PdReplaceMissingParser::PdReplaceMissingParser(unsigned short tokenId)
    : PdStateParser(tokenId, "PDREPLACEMISSING"), arrayNo_(0), rowNo_(0) {
    addMasterToken(TOKEN_ARRAY, "ARRAY");
    addMasterToken(TOKEN_ROW, "ROW");
    registerHandler(TOKEN_ARRAY, &PdReplaceMissingParser::handleTokenArrayRowNum);
    registerHandler(TOKEN_ROW, &PdReplaceMissingParser::handleTokenArrayRowNum);
}

int PdReplaceMissingParser::handleTokenArrayRowNum(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens != nullptr ? tokens->get(index) : nullptr;
    if (token == nullptr || (token->getTokenId() != TOKEN_ARRAY && token->getTokenId() != TOKEN_ROW)) {
        return -1;
    }
    Token* number = tokens->get(static_cast<unsigned char>(index + 1));
    int value = 0;
    if (number == nullptr || number->getTokenId() != TOKEN_NUMBER || ParserUtil::getIntValue(number, &value) != 0) {
        return -1;
    }
    // The limit follows the option and is tested on the full int, because the fields are one byte:
    // 256 would narrow to 0 and pass as a valid number. An array of 127 is accepted, 128 is
    // refused.
    const int limit = token->getTokenId() == TOKEN_ARRAY ? kMaxArrayNo : kMaxRowNo;
    if (value < 0 || value > limit) {
        return ParserUtil::refuseNumber(tokens, index + 1u, 0u, static_cast<unsigned long long>(limit));
    }
    if (token->getTokenId() == TOKEN_ARRAY) {
        arrayNo_ = static_cast<unsigned char>(value);
    } else {
        rowNo_ = static_cast<unsigned char>(value);
    }
    // Both tokens are marked only after the value was stored, so a refused number leaves the pair
    // unmarked here.
    token->setProcessedFlag(true);
    number->setProcessedFlag(true);
    return 0;
}

ParsedObject* PdReplaceMissingParser::newParsedObject(unsigned char displayId) {
    if (list() == nullptr) {
        return nullptr;
    }
    ParsedObject* po =
        new (std::nothrow) PdReplaceMissingParsedObject(TOKEN_PDREPLACEMISSING, list(), arrayNo_, rowNo_, displayId);
    // From here the parsed object answers for the list; without an object the parser keeps it.
    if (po != nullptr) {
        listTaken();
    }
    return po;
}
