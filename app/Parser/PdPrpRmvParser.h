// Parser of -PdPrpRmv [-UnDo] -PhysDrv [E:S,...].
#ifndef PDPRPRMVPARSER_H
#define PDPRPRMVPARSER_H

#include "PdStateParser.h"

class PdPrpRmvParser : public PdStateParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDPRPRMV};
    explicit PdPrpRmvParser(unsigned short tokenId);

    int handelTokenUndo(ArrayList<Token*>* tokens, unsigned char index);

protected:
    // Null without a drive list, so that the parse gives no objects.
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    bool unDoPrpForRmv_;
};

#endif
