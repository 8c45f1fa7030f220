// Parser of -AdpShutDown: only the adapter selection.
#ifndef ADPSHUTDOWNPARSER_H
#define ADPSHUTDOWNPARSER_H

#include "Parser.h"

class AdpShutDownParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPSHUTDOWN};

    explicit AdpShutDownParser(unsigned short tokenId);

protected:
    // Returns a new object on each call, as a raw pointer, for the one display number passed in.
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
