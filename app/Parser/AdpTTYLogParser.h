// Parser of -FwTermLog: one sub-option (-Clear, -Dsply, -BBUon, -BBUoff,
// -BBUoffTemp or -BBUGet; the last one given decides) and an adapter
// selection. A line without a sub-option makes no parsed object.
#ifndef ADPTTYLOGPARSER_H
#define ADPTTYLOGPARSER_H

#include "Parser.h"

class AdpTTYLogParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_FWTERMLOG};
    // No sub-option given yet.
    static constexpr unsigned char kNoSuboption = 15;

    explicit AdpTTYLogParser(unsigned short tokenId);

    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
    int handleSuboptionToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleDisplayToken(ArrayList<Token*>* tokens, unsigned char index);

private:
    unsigned char suboption_ = kNoSuboption;
};

#endif
