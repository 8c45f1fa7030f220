/*
 * Turns the drive list gathered by PdStateParser and an undo flag into one PdPrpRmvParsedObject.
 * The flag starts false and handelTokenUndo sets it, so without that word the object carries
 * false.
 */
#include "PdPrpRmvParser.h"

#include <new>

#include "ParserFactoryRegistration.h"
#include "PdPrpRmvParsedObject.h"
#include "Token.h"

static ParserFactoryRegistration<PdPrpRmvParser> gPdPrpRmvParserRegDummy;

PdPrpRmvParser::PdPrpRmvParser(unsigned short tokenId) : PdStateParser(tokenId, "PDPRPRMV"), unDoPrpForRmv_(false) {
    registerHandler(TOKEN_UNDO, &PdPrpRmvParser::handelTokenUndo);
}

int PdPrpRmvParser::handelTokenUndo(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens != nullptr ? tokens->get(index) : nullptr;
    if (token == nullptr || token->getTokenId() != TOKEN_UNDO) {
        return -1;
    }
    unDoPrpForRmv_ = true;
    token->setProcessedFlag(true);
    return 0;
}

ParsedObject* PdPrpRmvParser::newParsedObject(unsigned char displayId) {
    if (list() == nullptr) {
        return nullptr;
    }
    ParsedObject* po = new (std::nothrow) PdPrpRmvParsedObject(TOKEN_PDPRPRMV, list(), unDoPrpForRmv_, displayId);
    // The list changes owner only once the object exists; after a failed allocation the base
    // destructor still frees it.
    if (po != nullptr) {
        listTaken();
    }
    return po;
}
