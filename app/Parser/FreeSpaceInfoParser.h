// Parser of -CfgFreeSpaceinfo: the adapter selection only.
#ifndef FREESPACEINFOPARSER_H
#define FREESPACEINFOPARSER_H

#include "Parser.h"

class FreeSpaceInfoParser : public Parser {
public:
    // The registration template loops over this array, so an id left out of it gets no creator in
    // the factory.
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGFREESPACEINFO};
    explicit FreeSpaceInfoParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
