// Identifier of a logical drive on the firmware interface: firmware target id
// and sequence number. The display number follows the target id's low byte.
#ifndef VDIDTDX_H
#define VDIDTDX_H

#include "RaidTypes.h"
#include "VdId.h"

class VdIdTdx : public VdId {
public:
    // The first argument is not used: the display number is the low byte of
    // the target id.
    VdIdTdx(U8 displayId, U16 targetId, U16 seqNumber);
    ~VdIdTdx() override;

    string toString() override;
    U16 getTargetId() override { return targetId_; }
    // Equal when the other id is a VdIdTdx with the same target id; sequence
    // and display numbers are not compared.
    bool operator==(const VdId& other) override;

    U16 getSeqNumber() const { return seqNumber_; }
    void setTargetId(U16 targetId);
    void setSeqNumber(U16 seqNumber) { seqNumber_ = seqNumber; }

private:
    U16 targetId_;
    U16 seqNumber_;
};

#endif
