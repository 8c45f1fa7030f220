// Parsed -CfgClr: whether -Force was given (the clear goes ahead even while
// the controller holds cache data that would be lost).
#ifndef ADPCFGCLRPARSEDOBJECT_H
#define ADPCFGCLRPARSEDOBJECT_H

#include "ParsedObject.h"

class AdpCfgClrParsedObject : public ParsedObject {
public:
    AdpCfgClrParsedObject(unsigned short tokenId, bool forceClrCfg, unsigned char displayCtrlId);
    ~AdpCfgClrParsedObject() override;
    ParsedObject* clone() const override;

    bool forceClrCfg_;
};

#endif
