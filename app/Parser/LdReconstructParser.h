// Parser of -LDRecon: -Start -rX [{-Add | -Rmv} -PhysDrv[E:S,...]],
// -ShowProg or -ProgDsply, one logical drive (-Lx), an optional -Force and
// one adapter. The grammar has already fixed the order of the words.
#ifndef LDRECONSTRUCTPARSER_H
#define LDRECONSTRUCTPARSER_H

#include "LdObjectsParser.h"
#include "ParserUtil.h"

class LdReconstructParser : public LdObjectsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDRECON};

    explicit LdReconstructParser(unsigned short tokenId);
    ~LdReconstructParser() override;

    // Null as well when no logical drive was named, or when -Add or -Rmv
    // came without a usable drive list.
    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    int handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index);
    // -r and its level: -1 for a level that is not one byte (a level never
    // wraps into another one) or for a second -r.
    int handleRaidToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleAddRemToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleOperationToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index);
    int handleForceToken(ArrayList<Token*>* tokens, unsigned char index);

    EnclSlotIdList* esIdListPtr_;
    unsigned short operation_;
    unsigned short addRem_;
    unsigned char raid_;
    bool forceLD_;
};

#endif
