// Parser of -LDViewMirror, -LDJoinMirror and -LDBreakMirror: for the join
// -DataSrc 0 or 1 and an optional -force, then the logical-drive selection
// and the adapter selection.
#ifndef LDMIRRORPARSER_H
#define LDMIRRORPARSER_H

#include "LdObjectsParser.h"

class LdMirrorParser : public LdObjectsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDBREAKMIRROR, TOKEN_LDVIEWMIRROR, TOKEN_LDJOINMIRROR};
    // -DataSrc not given.
    static const unsigned char kNoDataSrc = 0xFF;

    explicit LdMirrorParser(unsigned short tokenId);
    ~LdMirrorParser() override;

    // Null as well when no logical drive was selected.
    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    // -DataSrc n: -1 for a second one, a missing value or a value other
    // than 0 (from the logical drive) and 1 (from the drives).
    int handleDataSrcToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleForceToken(ArrayList<Token*>* tokens, unsigned char index);

    unsigned char DataSrc_;
    bool Ldforce_;
};

#endif
