/*
 * Ties the frame's lifetime to its command: allocated here, deleted with it.
 */
#include "TdxDpParams.h"

TdxDpParams::TdxDpParams(_TDX_CMD_OP op, std::uint8_t* buffer)
    : DpParams(buffer), opCode_(op), TdxFramePtr_(new TdxFrame()) {}

TdxDpParams::~TdxDpParams() { delete TdxFramePtr_; }
