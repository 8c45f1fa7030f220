// Parser of -PDMakeJBOD -PhysDrv [E:S,...].
#ifndef PDMAKESYSTEMPARSER_H
#define PDMAKESYSTEMPARSER_H

#include "PdStateParser.h"

class PdMakeSystemParser : public PdStateParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDMAKEJBOD};
    explicit PdMakeSystemParser(unsigned short tokenId);

protected:
    // Null without a drive list, so that the parse gives no objects.
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
