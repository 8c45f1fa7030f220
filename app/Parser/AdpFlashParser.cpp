#include "AdpFlashParser.h"

#include "AdpFwFlashPo.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"

static ParserFactoryRegistration<AdpFlashParser> gAdpFlashParserRegDummy;

AdpFlashParser::AdpFlashParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_ADPFWFLASH, "AdpFwFlash");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_F, "f");
    addMasterToken(TOKEN_FWTYPE, "fwtype");
    registerHandler(TOKEN_ADPFWFLASH, &AdpFlashParser::handleAdpFlashToken);
    registerHandler(TOKEN_F, &AdpFlashParser::handleFileToken);
    registerHandler(TOKEN_FWTYPE, &AdpFlashParser::handleFwTypeToken);
}

// The command word; the three switches may stand anywhere after it, in any
// order, a repeated one counting once.
int AdpFlashParser::handleAdpFlashToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_ADPFWFLASH)) return -1;
    for (unsigned at = index + 1u; ParserUtil::tokenAt(tokens, at) != nullptr; ++at) {
        if (ParserUtil::takeFlag(tokens, at, TOKEN_NOSIGCHK)) noSigChk_ = true;
        if (ParserUtil::takeFlag(tokens, at, TOKEN_NOVERCHK)) noVerChk_ = true;
        if (ParserUtil::takeFlag(tokens, at, TOKEN_RESETNOW)) noResetNow_ = true;
    }
    return 0;
}

// "-f name": the name must be a text.
int AdpFlashParser::handleFileToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_F)) return -1;
    Token* next = ParserUtil::tokenAt(tokens, index + 1u);
    if (next == nullptr) return -1;
    if (!ParserUtil::takeText(tokens, index + 1u, &fileName_)) {
        next->setProcessedFlag(true);
        return -1;
    }
    return 0;
}

// "-FWTYPE n": a type of one byte (a larger number is refused, never cut
// to another type); the processor refuses an unknown type.
int AdpFlashParser::handleFwTypeToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_FWTYPE)) return -1;
    unsigned long long type = 0;
    if (ParserUtil::takeNumberIn(tokens, index + 1u, 0u, 255u, &type) != 0) return -1;
    fwType_ = static_cast<unsigned char>(type);
    return 0;
}

ParsedObject* AdpFlashParser::newParsedObject(unsigned char displayId) {
    return new AdpFwFlashPo(tokenId_, fileName_, noResetNow_, noSigChk_, noVerChk_, displayId, fwType_);
}
