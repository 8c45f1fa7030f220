// Parser of the version and help command: "-v" (optionally with an adapter
// list, one banner per adapter) and "-help", "-h", "?" (optionally with a
// command word whose help entry is wanted).
#ifndef APPVERSIONPARSER_H
#define APPVERSIONPARSER_H

#include "OstString.h"
#include "Parser.h"

class AppVersionParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_V, TOKEN_HELP, TOKEN_H, TOKEN_QUESTION_MARK};

    explicit AppVersionParser(unsigned short tokenId);

    // True for the version and help keywords (the commands that also run
    // without a controller).
    static bool servesToken(unsigned short tokenId);

    // A new list of parsed objects: for -v one per adapter given with -a
    // (display number 0 when none is given), for the help forms exactly one
    // for display number 0. Null when the token validator refuses the list.
    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

    // Handler of the version and help keywords; 0 or -1.
    int handleAppVersionToken(ArrayList<Token*>* tokens, unsigned char index);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    string helpCmd_;
};

#endif
