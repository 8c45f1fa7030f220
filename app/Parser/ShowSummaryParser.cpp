#include "ShowSummaryParser.h"

#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "ShowSummaryPo.h"
#include "Token.h"

static ParserFactoryRegistration<ShowSummaryParser> gShowSummaryParserRegDummy;

ShowSummaryParser::ShowSummaryParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_SHOWSUMMARY, "ShowSummary");
    addMasterToken(TOKEN_F, "f");
    addMasterToken(TOKEN_A, "a");
    registerHandler(TOKEN_F, &ShowSummaryParser::handleFileToken);
}

// "-f name": the file is used only when the option directly follows the
// command word; elsewhere its name is taken and the summary stays on the
// screen.
int ShowSummaryParser::handleFileToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (ParserUtil::handleFileToken(tokens, index) != 0) return -1;
    fileName_ = ParserUtil::getFileName();
    if (index == 1) fileOption_ = true;
    return 0;
}

ParsedObject* ShowSummaryParser::newParsedObject(unsigned char displayId) {
    return new ShowSummaryPo(tokenId_, fileName_, fileOption_, displayId);
}
