// Parser of -PDInstantSecureErase -PhysDrv [E:S,...] [-Force] and of its
// older keyword PDREPROVISION, which is parsed and then refused by the
// processor.
#ifndef PDREPROVISIONPARSER_H
#define PDREPROVISIONPARSER_H

#include "PdStateParser.h"

class PdReprovisionParser : public PdStateParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDINSTANTSECUREERASE, TOKEN_PDREPROVISION};
    explicit PdReprovisionParser(unsigned short tokenId);

    int handleForceToken(ArrayList<Token*>* tokens, unsigned char index);

protected:
    // Null without a drive list, so that the parse gives no objects.
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    bool forceReProvision_;
};

#endif
