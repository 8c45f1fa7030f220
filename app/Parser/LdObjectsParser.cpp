#include "LdObjectsParser.h"

#include "ArrayListIterator.h"
#include "ParserUtil.h"
#include "Token.h"

LdObjectsParser::LdObjectsParser(unsigned short tokenId) : Parser(tokenId), ldList_(4) {
    registerHandler(TOKEN_L, &LdObjectsParser::handleLdToken);
    registerHandler(TOKEN_LALL, &LdObjectsParser::handleAllLdToken);
}

LdObjectsParser::~LdObjectsParser() {}

int LdObjectsParser::handleLdToken(ArrayList<Token*>* tokens, unsigned char index) {
    ArrayListIterator<Token*> it(tokens, index);
    Token* token = it.getCurrentItem();
    if (token->getTokenId() != TOKEN_L) return -1;
    token->setProcessedFlag(true);
    // The scanner drops what no rule matches: only the commas between the
    // numbers may go, or -L-1 would act on 1 and -L0-1 on 0 and 1.
    bool stray = token->hasStrayAfter();
    for (it.next(); !it.isDone(); it.next()) {
        Token* number = it.getCurrentItem();
        if (number->getTokenId() != TOKEN_NUMBER) break;
        int ld = 0;
        if (ParserUtil::getIntValue(number, &ld) != 0) return -1;
        if (ld < 0 || ld > kMaxLdNumber || ldList_.getCount() == 255) return -1;
        ldList_.add(static_cast<unsigned char>(ld));
        number->setProcessedFlag(true);
        stray = stray || number->hasStrayAfter();
    }
    return stray ? -1 : 0;
}

int LdObjectsParser::handleAllLdToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens->get(index);
    if (token->getTokenId() != TOKEN_LALL) return -1;
    ldList_.add(kAllLds);
    token->setProcessedFlag(true);
    return 0;
}
