// Parser of -PDOffline -PhysDrv [E:S,...].
#ifndef PDOFFLNPARSER_H
#define PDOFFLNPARSER_H

#include "PdStateParser.h"

class PdOffLnParser : public PdStateParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDOFFLINE};
    explicit PdOffLnParser(unsigned short tokenId);

protected:
    // Null without a drive list, so that the parse gives no objects.
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
