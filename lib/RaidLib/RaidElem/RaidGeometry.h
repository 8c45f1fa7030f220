#ifndef RAIDGEOMETRY_H
#define RAIDGEOMETRY_H

#include "RaidTypes.h"

// Block arithmetic of one array (or span) of drives at a primary RAID level
// (0, 1, 5 or 6): how many data blocks its drives hold, and how many blocks
// each drive gives to a share of data.
class RaidGeometry {
public:
    // Data blocks of `drives` drives that each give `perDrive` blocks. -1 for
    // a level without a rule, too few drives or an overflowing size.
    static int dataBlocks(U8 prl, U64 drives, U64 perDrive, U64* out);
    // Blocks each of `drives` drives gives to hold `blocks` data blocks
    // (rounded down). -1 for a level without a rule and for drive counts
    // that leave no data drive.
    static int perDriveBlocks(U8 prl, U64 drives, U64 blocks, U64* out);
};

#endif
