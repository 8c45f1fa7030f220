// Parser of -GetKeyID [-PhysDrv [E:S,...]] and -SetKeyID -KeyID text. Every
// parsed object gets its own copy of the drive list.
#ifndef ADPDKEYIDGETSETPARSER_H
#define ADPDKEYIDGETSETPARSER_H

#include "OstString.h"
#include "Parser.h"
#include "RaidLists.h"

class AdPdKeyIDGetSetParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_GETKEYID, TOKEN_SETKEYID};
    explicit AdPdKeyIDGetSetParser(unsigned short tokenId);
    ~AdPdKeyIDGetSetParser() override;

    int handleTokenKeyIDGetSet(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index);
    int handleKeyID(ArrayList<Token*>* tokens, unsigned char index);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    // Null without -PhysDrv, or for a list that names no usable drives.
    EnclSlotIdList* esIdListPtr_;
    // A single blank until -KeyID gives one.
    string keyID_;
};

#endif
