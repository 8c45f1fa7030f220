// Parsed -CfgDsply / -CfgQuicktierDsply: the token id says which display.
#ifndef CFGDSPLYPARSEDOBJECT_H
#define CFGDSPLYPARSEDOBJECT_H

#include "ParsedObject.h"

class CfgDsplyParsedObject : public ParsedObject {
public:
    CfgDsplyParsedObject(unsigned short tokenId, unsigned char displayCtrlId);
    ~CfgDsplyParsedObject() override;
    ParsedObject* clone() const override;
};

#endif
