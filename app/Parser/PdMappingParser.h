// Parser of -DirectPdMapping -Enbl|-Dsbl|-Dsply and an adapter selection;
// a line without a sub-option is refused.
#ifndef PDMAPPINGPARSER_H
#define PDMAPPINGPARSER_H

#include "Parser.h"

class PdMappingParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_DIRECTPDMAPPING};

    explicit PdMappingParser(unsigned short tokenId);

    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

    int handleTokenPdDirectMappingSubMode(ArrayList<Token*>* tokens, unsigned char index);

private:
    unsigned short subOption_;
};

#endif
