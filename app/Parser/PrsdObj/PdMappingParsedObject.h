// Parsed -DirectPdMapping: the command and its sub-option (-Enbl, -Dsbl or
// -Dsply).
#ifndef PDMAPPINGPARSEDOBJECT_H
#define PDMAPPINGPARSEDOBJECT_H

#include "ParsedObject.h"

class PdMappingParsedObject : public ParsedObject {
public:
    PdMappingParsedObject(unsigned short tokenId, unsigned short subOption, unsigned char displayCtrlId);
    ParsedObject* clone() const override;

    unsigned short getSubOpt() const { return subOpt_; }

private:
    unsigned short subOpt_;
};

#endif
