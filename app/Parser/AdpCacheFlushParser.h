// Parser of -AdpCacheFlush: only the adapter selection.
#ifndef ADPCACHEFLUSHPARSER_H
#define ADPCACHEFLUSHPARSER_H

#include "Parser.h"

// Adds no handlers or state of its own; it only supplies the command's words and the type of
// parsed object.
class AdpCacheFlushParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPCACHEFLUSH};

    explicit AdpCacheFlushParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
