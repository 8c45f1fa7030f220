// Parser of -GetBbtEntries: the logical-drive selection (-L numbers or
// -LALL) and the adapter selection.
#ifndef LDBBTENTRIESPARSER_H
#define LDBBTENTRIESPARSER_H

#include "LdObjectsParser.h"

class LdBbtEntriesParser : public LdObjectsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_GETBBTENTRIES};

    explicit LdBbtEntriesParser(unsigned short tokenId);
    ~LdBbtEntriesParser() override;

    // Null as well when no logical drive was selected.
    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
