// Parser of -AdpDiag [seconds]: the diagnostic's run time, 20 seconds when
// none is given.
#ifndef ADPDIAGPARSER_H
#define ADPDIAGPARSER_H

#include "Parser.h"

class AdpDiagParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPDIAG};
    static constexpr unsigned int kDefaultDuration = 20;

    explicit AdpDiagParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
    int handleTokenDiag(ArrayList<Token*>* tokens, unsigned char index);

private:
    unsigned int duration_ = kDefaultDuration;
};

#endif
