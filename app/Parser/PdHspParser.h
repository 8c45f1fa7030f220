// Parser of -PDHSP {-Set [-Dedicated -ArrayN|-Array0,1,2...] [-EnclAffinity]
// [-nonRevertible]} | -Rmv -PhysDrv [E:S,...].
#ifndef PDHSPPARSER_H
#define PDHSPPARSER_H

#include <vector>

#include "PdHspParsedObject.h"
#include "PdStateParser.h"

class PdHspParser : public PdStateParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDHSP};
    explicit PdHspParser(unsigned short tokenId);

    int handleTokenSetRmv(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenFlag(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenArray(ArrayList<Token*>* tokens, unsigned char index);

    // The spare record holds 16 array references: a longer list is refused.
    static const unsigned kMaxArrays = 16;

protected:
    // Null without a drive list, so that the parse gives no objects.
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    std::vector<unsigned> arrayList_;
    bool enclAffinity_;
    bool isDedicated_;
    bool isRevertible_;
    HOTSPARE_ACTION_ hspAction_;
};

#endif
