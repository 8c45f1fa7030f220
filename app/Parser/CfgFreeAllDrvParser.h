// Parser of -CfgAllFreeDrv: one logical drive of a RAID level over all
// configurable drives, with the creation options of CfgParser and how the
// drives are chosen: -SATAOnly, -SpanCount n, -HspCount n with -HspType
// -Dedicated, -EnclAffinity, -nonRevertible; -enblPI. With more than one
// span a plain level becomes its spanned level (-r1 with two spans asks for
// RAID 10). One CfgAutoParsedObject per adapter.
#ifndef CFGFREEALLDRVPARSER_H
#define CFGFREEALLDRVPARSER_H

#include "CfgParser.h"

class CfgFreeAllDrvParser : public CfgParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGALLFREEDRV};
    explicit CfgFreeAllDrvParser(unsigned short tokenId);
    ~CfgFreeAllDrvParser() override;

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

    int handleTokenAllDrvCfg(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenSpanCount(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenSataOnly(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenHspCount(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenHspType(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenEnclAffinity(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenNonRevertible(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenDedicated(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenEnblPI(ArrayList<Token*>* tokens, unsigned char index);

private:
    bool enclAffinity_;
    bool isDedicated_;
    bool isRevertible_;
    bool sataOnly_;
    bool enblPI_;
    unsigned char spanCount_;
    unsigned char hspCount_;
};

#endif
