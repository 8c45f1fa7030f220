// Parsed -DpmStat: display or clear (the token id of -Dsply or -Clear), the
// statistic (the token id of -Lct, -Hist, -Ra or -Ext; 255 until set) and
// the one drive to show (no list: every drive). The objects of one parse
// and their clones share one drive list, freed with the last of them.
#ifndef DPMSTATPARSEDOBJECT_H
#define DPMSTATPARSEDOBJECT_H

#include <memory>

#include "ParsedObject.h"
#include "ParserUtil.h"

class DpmStatParsedObject : public ParsedObject {
public:
    static const unsigned short kNoOpType = 255;

    DpmStatParsedObject(unsigned short tokenId, std::shared_ptr<const EnclSlotIdList> drives, unsigned short dsplyClear,
                        unsigned char displayCtrlId);
    ParsedObject* clone() const override;

    unsigned short dsplyClear() const { return dsplyClear_; }
    unsigned short getOpType() const { return opType_; }
    void setOpType(unsigned short opType) { opType_ = opType; }
    // The drive list, null for every drive.
    const EnclSlotIdList* getEnclSlotIdList() const { return esIdListPtr_.get(); }

private:
    unsigned short dsplyClear_;
    unsigned short opType_ = kNoOpType;
    std::shared_ptr<const EnclSlotIdList> esIdListPtr_;
};

#endif
