// Parser of the copyback command (see PdOperationParser).
#ifndef PDCOPYBACKPARSER_H
#define PDCOPYBACKPARSER_H

#include "PdOperationParser.h"

class PdCopyBackParser : public PdOperationParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDCPYBK};
    explicit PdCopyBackParser(unsigned short tokenId);

protected:
    // Called by the base class's newParsedObject after it has checked that an operation and a
    // drive list were read.
    ParsedObject* newOperationObject(unsigned char displayId) override;
};

#endif
