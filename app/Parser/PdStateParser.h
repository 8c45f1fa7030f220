// Base of the parsers of the drive state commands (-PDOffline,
// -PDMakeGood, -PDMakeJBOD, -PDHSP, -PdReplaceMissing, -PDOnline and its
// siblings, -PdPrpRmv): the -PhysDrv [E:S,...] list, shared by every parsed
// object made from it.
#ifndef PDSTATEPARSER_H
#define PDSTATEPARSER_H

#include "Parser.h"
#include "RaidLists.h"

class PdStateParser : public Parser {
public:
    ~PdStateParser() override;

    int handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index);

protected:
    // Registers the command word, -a, -aALL and -PhysDrv with the list.
    PdStateParser(unsigned short tokenId, const char* keyword);

    // The drive list (null when none was given). Once a parsed object holds
    // it (listTaken), the parsed objects free it: the last one destroyed.
    EnclSlotIdList* list() const { return esIdListPtr_; }
    void listTaken() { listHandedOut_ = true; }

private:
    EnclSlotIdList* esIdListPtr_;
    bool listHandedOut_;
};

#endif
