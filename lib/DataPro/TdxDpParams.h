// A command that travels as one 64-byte firmware frame. The frame is built
// completely by the constructor of the concrete kind.
#ifndef TDXDPPARAMS_H
#define TDXDPPARAMS_H

#include <cstdint>

#include "DpParams.h"
#include "TdxCmdOp.h"
#include "TdxFrame.h"

class TdxDpParams : public DpParams {
public:
    TdxDpParams(_TDX_CMD_OP op, std::uint8_t* buffer);
    std::uint8_t getPrmType() override = 0;
    ~TdxDpParams() override;

    virtual _TDX_CMD_OP getTdxOpcode() { return opCode_; }
    virtual void Prep_TdxFrame() = 0;
    // Bytes the command moves.
    virtual std::uint32_t getDataLen() = 0;
    // Frame flags: bit 0 set, the direction in bits 3-4.
    virtual std::uint16_t getflag() = 0;
    virtual std::int32_t getControlcode() = 0;
    // Time-out the transport passes on (the frame's own field is separate).
    virtual std::uint16_t getDpTimeOut() = 0;
    // Bytes the caller's buffer is known to hold: what the caller passed, or
    // the table's length when it passed 0 for a listed opcode; 0 without a
    // buffer. Transports never copy more than this to or from the buffer.
    virtual std::uint32_t getCallerBufferLen() = 0;
    // Whether a read starts from the caller's bytes rather than zeros, so
    // that a reply that carries less than asked (or nothing) leaves them:
    // for a caller that fills its buffer with bytes no reply leaves, to tell
    // a reply without data from a record of zeros. Off unless asked for.
    bool readsOverCallerBytes() const { return readsOverCallerBytes_; }
    void setReadsOverCallerBytes() { readsOverCallerBytes_ = true; }

    TdxFrame* getTdxFrame() const { return TdxFramePtr_; }

protected:
    _TDX_CMD_OP opCode_;
    TdxFrame* TdxFramePtr_;  // owned
    bool readsOverCallerBytes_ = false;
};

#endif
