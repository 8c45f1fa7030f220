// Parser of -AdpBootDrive {-Get | -Set | -Unset} [-Lx | -physdrv[E:S]]: the
// sub-command, one logical drive (-L, first number taken) or one drive.
#ifndef ADPBOOTDRIVEPARSER_H
#define ADPBOOTDRIVEPARSER_H

#include "LdObjectsParser.h"
#include "ParserUtil.h"

class AdpBootDriveParser : public LdObjectsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPBOOTDRIVE};

    explicit AdpBootDriveParser(unsigned short tokenId);
    ~AdpBootDriveParser() override;

protected:
    // One object per adapter, each with its own copy of the drive list and
    // the first logical-drive number given.
    ParsedObject* newParsedObject(unsigned char displayId) override;
    int handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index);
    int handleGetSetToken(ArrayList<Token*>* tokens, unsigned char index);

private:
    EnclSlotIdList* esIdListPtr_;
    unsigned short op_;
};

#endif
