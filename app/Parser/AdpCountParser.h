// Parser of -AdpCount: no arguments; one parsed object without an adapter
// (the dispatcher counts the controllers itself).
#ifndef ADPCOUNTPARSER_H
#define ADPCOUNTPARSER_H

#include "Parser.h"

class AdpCountParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPCOUNT};

    explicit AdpCountParser(unsigned short tokenId);

    // One parsed object whatever adapters the line names.
    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
