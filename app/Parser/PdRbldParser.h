// Parser of the rebuild command (see PdOperationParser).
#ifndef PDRBLDPARSER_H
#define PDRBLDPARSER_H

#include "PdOperationParser.h"

// Plugs the rebuild command into PdOperationParser by overriding just the step that makes the
// parsed object.
class PdRbldParser : public PdOperationParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDRBLD};
    explicit PdRbldParser(unsigned short tokenId);

protected:
    ParsedObject* newOperationObject(unsigned char displayId) override;
};

#endif
