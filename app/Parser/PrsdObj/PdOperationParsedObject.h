// What the rebuild and copyback commands were asked: the operation option's
// token id and the drives, each object holding its own copy of the list.
#ifndef PDOPERATIONPARSEDOBJECT_H
#define PDOPERATIONPARSEDOBJECT_H

#include "ArrayList.h"
#include "ParsedObject.h"
#include "PdIdListObject.h"

class PdOperationParsedObject : public ParsedObject {
public:
    ~PdOperationParsedObject() override;

    unsigned short getOperation() const { return operation_; }
    // The drives in the order typed (owned by this object).
    ArrayList<PdIdListObject*>* getPdList() const { return pdList_; }
    unsigned char getPdCount() const { return pdList_ != nullptr ? pdList_->getCount() : 0; }

protected:
    PdOperationParsedObject(unsigned short tokenId, const ArrayList<PdIdListObject*>* list, unsigned short operation,
                            unsigned char displayCtrlId);

private:
    PdOperationParsedObject(const PdOperationParsedObject&) = delete;
    PdOperationParsedObject& operator=(const PdOperationParsedObject&) = delete;

    ArrayList<PdIdListObject*>* pdList_;
    unsigned short operation_;
};

#endif
