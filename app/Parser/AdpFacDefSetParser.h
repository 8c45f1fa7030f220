// Parser of -AdpFacDefSet: the command word and the adapters.
#ifndef ADPFACDEFSETPARSER_H
#define ADPFACDEFSETPARSER_H

#include "Parser.h"

class AdpFacDefSetParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPFACDEFSET};

    explicit AdpFacDefSetParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
