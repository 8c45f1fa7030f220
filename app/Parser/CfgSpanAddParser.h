// Parser of -CfgSpanAdd: a spanned logical drive (RAID 10, 50 or 60) from
// two or more arrays, each its own drive list (-Array0[E:S,...]
// -Array1[E:S,...]), with the creation options of CfgParser, -enblPI and
// -Force. It yields CfgAddParsedObject with one drive list per array, in the
// order typed; a level below 10 is no spanned level and fails the parse.
#ifndef CFGSPANADDPARSER_H
#define CFGSPANADDPARSER_H

#include "CfgParser.h"

class CfgSpanAddParser : public CfgParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGSPANADD};
    explicit CfgSpanAddParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

    int handleTokenSpanAddCfg(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenArray(ArrayList<Token*>* tokens, unsigned char index);
    int handleEnblPIToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleForceToken(ArrayList<Token*>* tokens, unsigned char index);

private:
    bool forceLDCfg_;
    bool enblPI_;
};

#endif
