/*
 * Turns a connector mode line into one MuxModeParsedObject per selected adapter. Handlers called
 * by the base Parser's token loop store the command id, the mode word and the connector numbers in
 * fields. This class leaves parse() to the base, so any refusal has to come from a handler
 * returning nonzero or from the base checks.
 */
#include "MuxModeParser.h"

#include "MuxModeParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"
#include "TokenValueInt.h"

static ParserFactoryRegistration<MuxModeParser> gMuxModeParserRegDummy;

// The mode words are added for the set command only; a get line leaves subOption_ at 0.
MuxModeParser::MuxModeParser(unsigned short tokenId) : Parser(tokenId), subOption_(0), muxList_(4) {
    if (tokenId == TOKEN_ADPGETCONNECTORMODE) {
        addMasterToken(TOKEN_ADPGETCONNECTORMODE, "MuxGetMode");
    } else {
        addMasterToken(TOKEN_ADPSETCONNECTORMODE, "MuxSetMode");
        addMasterToken(TOKEN_INTERNAL, "Internal");
        addMasterToken(TOKEN_EXTERNAL, "External");
        addMasterToken(TOKEN_AUTO, "Auto");
    }
    addMasterToken(TOKEN_CONNECTOR, "Mux");
    addMasterToken(TOKEN_CONNECTORALL, "MuxAll");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    // These registrations come after the base constructor's handleFirstToken() for the same
    // command id and therefore win the lookup.
    registerHandler(TOKEN_ADPGETCONNECTORMODE, &MuxModeParser::handleTokenMuxMode);
    registerHandler(TOKEN_ADPSETCONNECTORMODE, &MuxModeParser::handleTokenMuxMode);
    registerHandler(TOKEN_CONNECTOR, &MuxModeParser::handleTokenMuxNum);
    registerHandler(TOKEN_CONNECTORALL, &MuxModeParser::handleAllMuxToken);
    registerHandler(TOKEN_INTERNAL, &MuxModeParser::handleTokenMuxSubMode);
    registerHandler(TOKEN_EXTERNAL, &MuxModeParser::handleTokenMuxSubMode);
    registerHandler(TOKEN_AUTO, &MuxModeParser::handleTokenMuxSubMode);
}

int MuxModeParser::handleTokenMuxMode(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens->get(index);
    if (token == nullptr ||
        (token->getTokenId() != TOKEN_ADPGETCONNECTORMODE && token->getTokenId() != TOKEN_ADPSETCONNECTORMODE)) {
        return -1;
    }
    token->setProcessedFlag(true);
    // Keeps the id of the command word actually read, which newParsedObject() later passes to the
    // object.
    tokenId_ = token->getTokenId();
    return 0;
}

// "-Connector" and the numbers after it, each of one byte (a larger one is
// refused, not cut to another connector).
int MuxModeParser::handleTokenMuxNum(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_CONNECTOR)) {
        return -1;
    }
    int value = 0;
    // Starts right after the option word and stops at the first token that is not taken as a
    // number. With 0, 1 and then an adapter word, it adds 0 and 1 and leaves the adapter word to
    // its own handler.
    for (unsigned at = index + 1u; ParserUtil::takeNumber(tokens, at, &value); ++at) {
        if (value < 0 || value > 0xFF) return ParserUtil::refuseNumber(tokens, at, 0u, 0xFFu);
        muxList_.add(static_cast<unsigned char>(value));
    }
    return 0;
}

int MuxModeParser::handleAllMuxToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_CONNECTORALL)) {
        return -1;
    }
    // A single marker entry stands for the whole set, so the number of connectors need not be
    // known here.
    muxList_.add(MuxModeParsedObject::kAllConnectors);
    return 0;
}

int MuxModeParser::handleTokenMuxSubMode(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens->get(index);
    // A null token is given id 0, which leads to the refusal below before the pointer is used.
    const unsigned short id = token != nullptr ? token->getTokenId() : 0;
    if (id != TOKEN_INTERNAL && id != TOKEN_EXTERNAL && id != TOKEN_AUTO) {
        return -1;
    }
    subOption_ = id;
    token->setProcessedFlag(true);
    return 0;
}

ParsedObject* MuxModeParser::newParsedObject(unsigned char displayId) {
    return new MuxModeParsedObject(tokenId_, subOption_, muxList_, displayId);
}
