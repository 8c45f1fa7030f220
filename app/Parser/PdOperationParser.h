// The parser the rebuild and copyback commands share:
// -PDRbld|-PDCpyBk -Start|-Stop|-Suspend|-Resume|-ShowProg|-ProgDsply
// -PhysDrv [E:S,...] -aN. Exactly one operation option; the drives in the
// order typed. The command's own parser only makes its parsed object.
#ifndef PDOPERATIONPARSER_H
#define PDOPERATIONPARSER_H

#include "ArrayList.h"
#include "Parser.h"
#include "PdIdListObject.h"

class PdOperationParser : public Parser {
public:
    ~PdOperationParser() override;

    int handleTokenOperation(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index);

protected:
    // `keyword` is the command's name in the master list.
    PdOperationParser(unsigned short tokenId, const char* keyword);

    // The command's parsed object, made from the list and the operation.
    virtual ParsedObject* newOperationObject(unsigned char displayId) = 0;
    // Null without an operation or a drive list, so that the parse gives
    // no objects.
    ParsedObject* newParsedObject(unsigned char displayId) override;

    ArrayList<PdIdListObject*> pdList_;
    unsigned short operation_;

private:
    bool listSeen_;
};

#endif
