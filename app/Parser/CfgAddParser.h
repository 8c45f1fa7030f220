// Parser of -CfgLdAdd (logical drives of one RAID level on one drive list,
// with sizes, strip, dedicated hot spares and placement after a logical
// drive) and of -CfgEachDskRaid0 (a RAID 0 logical drive on every
// unconfigured good drive): the creation options of CfgParser, -Hsp (the
// next drive list is the hot-spare list), -enblPI and -Force. Both yield
// CfgAddParsedObject with their own command token.
#ifndef CFGADDPARSER_H
#define CFGADDPARSER_H

#include "CfgParser.h"

class CfgAddParser : public CfgParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGLDADD, TOKEN_CFGEACHDSKRAID0};
    explicit CfgAddParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

    int handleTokenAddCfg(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenEachCfg(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenHsp(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenEnblPI(ArrayList<Token*>* tokens, unsigned char index);
    int handleForceToken(ArrayList<Token*>* tokens, unsigned char index);

private:
    bool forceLDCfg_;
    bool enblPI_;
};

#endif
