// Parsed -PDClear: the action and the drives. Every object of the run (and
// every copy) points to the same list; the last one destroyed frees it.
#ifndef PDCLRPARSEDOBJECT_H
#define PDCLRPARSEDOBJECT_H

#include "ParsedObject.h"
#include "ParserUtil.h"

class PdClrParsedObject : public ParsedObject {
public:
    enum Action { kStart = 0, kStop = 1, kShowProgress = 2, kProgressDisplay = 3 };

    PdClrParsedObject(unsigned short tokenId, EnclSlotIdList* list, unsigned char action, unsigned char displayCtrlId);
    ~PdClrParsedObject() override;
    ParsedObject* clone() const override;

    unsigned char getAction() const { return pdClearAction_; }
    EnclSlotIdList* getEnclSlotIdList() const { return esIdListPtr_; }

private:
    unsigned char pdClearAction_;
    EnclSlotIdList* esIdListPtr_;
};

#endif
