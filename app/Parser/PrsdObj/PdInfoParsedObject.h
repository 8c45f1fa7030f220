// Parsed -pdInfo: the drives named on the command line. Every object of the
// run (and every copy) points to the same list; the last one destroyed
// frees it.
#ifndef PDINFOPARSEDOBJECT_H
#define PDINFOPARSEDOBJECT_H

#include "ParsedObject.h"
#include "RaidLists.h"

class PdInfoParsedObject : public ParsedObject {
public:
    PdInfoParsedObject(unsigned short tokenId, EnclSlotIdList* list, unsigned char displayCtrlId);
    ~PdInfoParsedObject() override;
    ParsedObject* clone() const override;

    EnclSlotIdList* getEnclSlotIdList() const { return esIdListPtr_; }

private:
    EnclSlotIdList* esIdListPtr_;
};

#endif
