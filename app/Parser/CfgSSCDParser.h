// Parser of -CfgQuicktierAdd (an SSD-cache logical drive: -rX, -Physdrv,
// -Name, WT/WB/ForcedWB, -assign with a logical-drive list, one adapter)
// and of -Quicktier (-assign or -remove with a logical-drive list, the
// adapter selection). The logical-drive list follows the rules of every
// logical-drive command (LdObjectsParser): numbers that are target ids,
// -LALL for all. One CfgSSCDAddParsedObject per adapter.
#ifndef CFGSSCDPARSER_H
#define CFGSSCDPARSER_H

#include <string>

#include "LdObjectsParser.h"
#include "RaidLists.h"
#include "TokenIds.h"

class CfgSSCDParser : public LdObjectsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGQUICKTIERADD, TOKEN_QUICKTIER};
    explicit CfgSSCDParser(unsigned short tokenId);
    ~CfgSSCDParser() override;

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

    int handleTokenCfgSSCD(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenQuicktier(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenEnblPI(ArrayList<Token*>* tokens, unsigned char index);
    int handleNameToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenRaidLevel(ArrayList<Token*>* tokens, unsigned char index);
    int handleWritePolicyToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleAssignToken(ArrayList<Token*>* tokens, unsigned char index);

private:
    // Null when no list was parsed or its text was no list of drives (the
    // processor then refuses the command).
    EnclSlotIdList* esIdListPtr_;
    std::string ldName_;
    bool enblPI_;
    unsigned char raidLevel_;
    unsigned char writePol_;
    unsigned char AssignRemove_;
};

#endif
