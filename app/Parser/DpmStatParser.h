// Parser of -DpmStat {-Dsply | -Clear} {-Lct | -Hist | -Ra | -Ext}
// [-PhysDrv [E:S]]: display or clear one of the drive performance
// statistics, for every drive or (display only) for one.
#ifndef DPMSTATPARSER_H
#define DPMSTATPARSER_H

#include <memory>

#include "LdObjectsParser.h"
#include "ParserUtil.h"

class DpmStatParser : public LdObjectsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_DPMSTAT};

    explicit DpmStatParser(unsigned short tokenId);

protected:
    // One object per adapter; all of them (and their clones) share the
    // parser's drive list.
    ParsedObject* newParsedObject(unsigned char displayId) override;
    int handleDsplyClearToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleOperationTypeToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index);

private:
    std::shared_ptr<const EnclSlotIdList> esIdListPtr_;
    unsigned short op_ = 0;
    unsigned short opType_ = 0;
};

#endif
