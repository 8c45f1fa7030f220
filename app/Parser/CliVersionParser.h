// Parser of -Version -Ctrl|-Cli|-Driver|-Pd: which version block to print.
#ifndef CLIVERSIONPARSER_H
#define CLIVERSIONPARSER_H

#include "Parser.h"

class CliVersionParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_VERSION};
    explicit CliVersionParser(unsigned short tokenId);

    int handleSuboptionToken(ArrayList<Token*>* tokens, unsigned char index);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    // A CliVersionPo block constant once a block word was handled, 0 before that. It is never
    // reset, so one parser object serves one command line.
    unsigned char suboption_;
};

#endif
