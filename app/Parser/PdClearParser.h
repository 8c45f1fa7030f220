// Parser of -PDClear -Start|-Stop|-ShowProg|-ProgDsply -PhysDrv [E:S,...]
// -aN: the action (a later action option replaces an earlier one) and the
// drive list, shared by every parsed object made from it.
#ifndef PDCLEARPARSER_H
#define PDCLEARPARSER_H

#include "Parser.h"
#include "ParserUtil.h"

class PdClearParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDCLEAR};
    explicit PdClearParser(unsigned short tokenId);
    ~PdClearParser() override;

    int handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index);
    int handelTokenPdClearAction(ArrayList<Token*>* tokens, unsigned char index);

protected:
    // Null without a drive list or an action, so that the parse gives no
    // objects.
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    EnclSlotIdList* esIdListPtr_;
    unsigned char pdClrAction_;
    bool actionSeen_;
    // Set once a parsed object holds the list: from then on the parsed
    // objects free it, otherwise this parser does.
    bool listHandedOut_;
};

#endif
