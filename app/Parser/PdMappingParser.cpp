/*
 * Reads a display, enable or disable choice and passes its token id on as the sub-option. The base
 * class parse runs the tokens and builds the objects first; the override then throws the result
 * away if no choice was made, which a subOption_ of 0 shows.
 */
#include "PdMappingParser.h"

#include "ParserFactoryRegistration.h"
#include "PdMappingParsedObject.h"
#include "Token.h"

static ParserFactoryRegistration<PdMappingParser> gPdMappingParserRegDummy;

PdMappingParser::PdMappingParser(unsigned short tokenId) : Parser(tokenId), subOption_(0) {
    addMasterToken(TOKEN_DIRECTPDMAPPING, "DirectPdmapping");
    addMasterToken(TOKEN_DSPLY, "Dsply");
    addMasterToken(TOKEN_ENBL, "Enbl");
    addMasterToken(TOKEN_DSBL, "Dsbl");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    registerHandler(TOKEN_DSPLY, &PdMappingParser::handleTokenPdDirectMappingSubMode);
    registerHandler(TOKEN_ENBL, &PdMappingParser::handleTokenPdDirectMappingSubMode);
    registerHandler(TOKEN_DSBL, &PdMappingParser::handleTokenPdDirectMappingSubMode);
}

ParsedObject* PdMappingParser::newParsedObject(unsigned char displayId) {
    return new PdMappingParsedObject(tokenId_, subOption_, displayId);
}

// All three words share this handler, and the stored id tells them apart later. If several stand
// on one line, the last one handled is kept.
int PdMappingParser::handleTokenPdDirectMappingSubMode(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens->get(index);
    if (token == nullptr) return -1;
    unsigned short id = token->getTokenId();
    if (id != TOKEN_DSPLY && id != TOKEN_ENBL && id != TOKEN_DSBL) return -1;
    subOption_ = id;
    token->setProcessedFlag(true);
    return 0;
}

ParsedObjectList* PdMappingParser::parse(ArrayList<Token*>* tokens) {
    // The sub-option can be tested only after this call, since the handlers run within it.
    ParsedObjectList* objects = Parser::parse(tokens);
    if (objects != nullptr && subOption_ == 0) {
        // Without a sub-option there is nothing to do: refused, nothing sent.
        for (unsigned char i = 0; i < objects->getCount(); ++i) delete objects->get(i);
        // The objects are deleted one by one first, as their pointers are reachable only through
        // the list.
        delete objects;
        return nullptr;
    }
    return objects;
}
