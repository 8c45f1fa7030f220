#include "LdObjectsParser.h"

#include "ParserUtil.h"
#include "Token.h"

LdObjectsParser::LdObjectsParser(unsigned short tokenId) : Parser(tokenId), ldList_(4) {
    registerHandler(TOKEN_L, &LdObjectsParser::handleLdToken);
    registerHandler(TOKEN_LALL, &LdObjectsParser::handleAllLdToken);
}

LdObjectsParser::~LdObjectsParser() {}

int LdObjectsParser::handleLdToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_L)) return -1;
    // The scanner drops what no rule matches: only the commas between the
    // numbers may go, or -L-1 would act on 1 and -L0-1 on 0 and 1.
    bool stray = ParserUtil::tokenAt(tokens, index)->hasStrayAfter();
    int ld = 0;
    for (unsigned at = index + 1u; ParserUtil::takeNumber(tokens, at, &ld); ++at) {
        // 64 stands for all logical drives inside the program: it names
        // none.
        if (ld < 0 || ld > kMaxLdNumber || ld == kAllLds)
            return ParserUtil::refuseNumber(tokens, at, "0", "63, 65 ~ 255");
        // A drive named again is acted on once: a second delete or
        // initialisation of it would fail the work the first one did.
        if (ldList_.hasdup(static_cast<unsigned char>(ld), 0, 254)) continue;
        if (ldList_.getCount() == 255) return -1;
        ldList_.add(static_cast<unsigned char>(ld));
        stray = stray || ParserUtil::tokenAt(tokens, at)->hasStrayAfter();
    }
    return stray ? -1 : 0;
}

int LdObjectsParser::handleAllLdToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_LALL)) return -1;
    ldList_.add(kAllLds);
    return 0;
}
