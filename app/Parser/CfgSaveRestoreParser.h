// Parser of -CfgSave and -CfgRestore (also -AdpCfgSave, -AdpCfgRestore):
// the file name after -f, then one adapter.
#ifndef CFGSAVERESTOREPARSER_H
#define CFGSAVERESTOREPARSER_H

#include "OstString.h"
#include "Parser.h"

class CfgSaveRestoreParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGSAVE, TOKEN_CFGRESTORE};
    explicit CfgSaveRestoreParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    int handleFileToken(ArrayList<Token*>* tokens, unsigned char index);

    string fileName_;
};

#endif
