#include "CfgSaveRestoreParser.h"

#include <new>

#include "CfgSaveRestorePo.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"

static ParserFactoryRegistration<CfgSaveRestoreParser> gCfgSaveRestoreParserRegDummy;

CfgSaveRestoreParser::CfgSaveRestoreParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_CFGSAVE, "CfgSave");
    addMasterToken(TOKEN_CFGRESTORE, "CfgRestore");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_F, "f");
    registerHandler(TOKEN_F, &CfgSaveRestoreParser::handleFileToken);
}

// "-f name": the name is kept as typed; whether the file can be written or
// read is the command's to find out.
int CfgSaveRestoreParser::handleFileToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_F)) return -1;
    if (!ParserUtil::takeText(tokens, index + 1u, &fileName_)) return -1;
    return 0;
}

ParsedObject* CfgSaveRestoreParser::newParsedObject(unsigned char displayId) {
    return new (std::nothrow) CfgSaveRestorePo(tokenId_, fileName_, displayId);
}
