// Parser of -AdpRestart: only the adapter selection.
#ifndef ADPRESTARTPARSER_H
#define ADPRESTARTPARSER_H

#include "Parser.h"

class AdpRestartParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPRESTART};

    explicit AdpRestartParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
