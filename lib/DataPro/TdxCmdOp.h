// Command byte of a firmware frame (frame byte 0).
#ifndef TDXCMDOP_H
#define TDXCMDOP_H

typedef enum _TDX_CMD_OP {
    TDX_CMD_OP_INIT = 0,
    TDX_CMD_OP_LD_READ = 1,
    TDX_CMD_OP_LD_WRITE = 2,
    TDX_CMD_OP_LD_SCSI = 3,
    TDX_CMD_OP_PD_SCSI = 4,
    TDX_CMD_OP_DCMD = 5,
    TDX_CMD_OP_ABORT = 6,
    TDX_CMD_OP_SMP = 7,
    TDX_CMD_OP_STP = 8,
    TDX_CMD_OP_COUNT = 9
} _TDX_CMD_OP;

#endif
