// Parsed -PDOffline, -PDMakeGood and -PDMakeJBOD: the drives named (a list
// shared by every object of the run and its copies) and, for -PDMakeGood,
// whether -Force was given.
#ifndef PDOFFLINEPARSEDOBJECT_H
#define PDOFFLINEPARSEDOBJECT_H

#include "PdInfoParsedObject.h"

class PdOffLineParsedObject : public PdInfoParsedObject {
public:
    PdOffLineParsedObject(unsigned short tokenId, EnclSlotIdList* list, bool forceGood, unsigned char displayCtrlId);
    ParsedObject* clone() const override;

    bool getForceGood() const { return forceGood_; }

private:
    bool forceGood_;
};

#endif
