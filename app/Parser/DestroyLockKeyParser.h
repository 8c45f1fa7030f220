// Parser of -DestroySecurityKey and -DeleteSecurityKey [-Force]. Both make
// a parsed object of the command -DestroySecurityKey; deleteKey_ tells the
// second word apart.
#ifndef DESTROYLOCKKEYPARSER_H
#define DESTROYLOCKKEYPARSER_H

#include "Parser.h"

class DestroyLockKeyParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_DESTROYSECURITYKEY, TOKEN_DELETESECURITYKEY};
    explicit DestroyLockKeyParser(unsigned short tokenId);

    int handleTokenDestroyKey(ArrayList<Token*>* tokens, unsigned char index);
    int handleForceToken(ArrayList<Token*>* tokens, unsigned char index);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    bool forceDestroyKey_;
    bool deleteKey_;
};

#endif
