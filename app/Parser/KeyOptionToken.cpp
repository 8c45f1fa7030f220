#include "KeyOptionToken.h"

#include "SecretOptions.h"
#include "Token.h"
#include "TokenIds.h"
#include "TokenValueStr.h"
#include "VxUtil.h"

int KeyOptionToken::takeValue(ArrayList<Token*>* tokens, unsigned char index, unsigned short optionId, string* value) {
    if (tokens == nullptr || value == nullptr || index >= tokens->getCount()) return -1;
    Token* option = tokens->get(index);
    if (option == nullptr || option->getTokenId() != optionId) return -1;
    option->setProcessedFlag(true);
    const unsigned next = index + 1u;
    if (next >= tokens->getCount()) return -1;
    Token* text = tokens->get(static_cast<unsigned char>(next));
    if (text == nullptr) return -1;
    text->setProcessedFlag(true);
    if (text->getTokenId() != TOKEN_ALPHANUM_CONSTANT) return -1;
    TokenValueStr* str = dynamic_cast<TokenValueStr*>(text->getTokenValue());
    if (str == nullptr) {
        // No adapter is known while the line is parsed.
        PRINT_MESSAGE(0x11, 0, "tokenValueStr");
        return -1;
    }
    if (isSecretOption(optionId) && str->getValue().c_str()[0] == '=') {
        // "-SecurityKey=K" gives the key "=K", which the user did not mean
        // to set: the option takes its value after a blank.
        PRINT_MESSAGE(0x36122, option->shownText().c_str(), option->shownText().c_str());
        return -1;
    }
    value->wipe();
    *value = str->getValue();
    return 0;
}
