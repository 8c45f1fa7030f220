// Parser of -pdInfo -PhysDrv [E:S,...]: the drive list, shared by every
// parsed object made from it.
#ifndef PDINFOPARSER_H
#define PDINFOPARSER_H

#include "Parser.h"
#include "RaidLists.h"

class PdInfoParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDINFO};
    explicit PdInfoParser(unsigned short tokenId);
    ~PdInfoParser() override;

    int handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index);

protected:
    // Null without a drive list, so that the parse gives no objects.
    ParsedObject* newParsedObject(unsigned char displayId) override;

    EnclSlotIdList* esIdListPtr_;

private:
    // Set once a parsed object holds the list: from then on the parsed
    // objects free it, otherwise this parser does.
    bool listHandedOut_;
};

#endif
