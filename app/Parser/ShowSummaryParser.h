// Parser of -ShowSummary [-f filename] -aN: the one-page overview of the
// system, each selected adapter's summary on the screen or into the file.
#ifndef SHOWSUMMARYPARSER_H
#define SHOWSUMMARYPARSER_H

#include "OstString.h"
#include "Parser.h"

class ShowSummaryParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_SHOWSUMMARY};

    explicit ShowSummaryParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
    int handleFileToken(ArrayList<Token*>* tokens, unsigned char index);

private:
    // -f directly after the command word: the summary goes into the file.
    bool fileOption_ = false;
    string fileName_;
};

#endif
