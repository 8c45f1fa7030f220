// Parser of -AdpBootDrive {-Get | -Set | -Unset} [-Lx | -physdrv[E:S]]: the
// sub-command, one logical drive (-L, first number taken) or one drive.
#ifndef ADPBOOTDRIVEPARSER_H
#define ADPBOOTDRIVEPARSER_H

#include "LdObjectsParser.h"
#include "ParserUtil.h"

class AdpBootDriveParser : public LdObjectsParser {
public:
    explicit AdpBootDriveParser(unsigned short tokenId);
    ~AdpBootDriveParser() override;

    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

    static Parser* create(unsigned short tokenId);
    static ArrayList<unsigned short>* getSupportedTokenId();

protected:
    int handleBootDriveToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index);
    int handleGetSetToken(ArrayList<Token*>* tokens, unsigned char index);

private:
    EnclSlotIdList* esIdListPtr_;
    unsigned short op_;
};

#endif
