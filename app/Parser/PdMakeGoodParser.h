// Parser of -PDMakeGood -PhysDrv [E:S,...] [-Force].
#ifndef PDMAKEGOODPARSER_H
#define PDMAKEGOODPARSER_H

#include "PdStateParser.h"

class PdMakeGoodParser : public PdStateParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDMAKEGOOD};
    explicit PdMakeGoodParser(unsigned short tokenId);

    int handleForceToken(ArrayList<Token*>* tokens, unsigned char index);

protected:
    // Null without a drive list, so that the parse gives no objects.
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    bool forceGood_;
};

#endif
