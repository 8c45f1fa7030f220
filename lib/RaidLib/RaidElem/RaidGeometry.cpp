/*
 * Converts between blocks per drive and data blocks by taking off the parity drives, or by halving
 * for mirrored level 1. Divisions round down, so a round trip can lose blocks. On -1 the output is
 * left unwritten.
 */
#include "RaidGeometry.h"

int RaidGeometry::dataBlocks(U8 prl, U64 drives, U64 perDrive, U64* out) {
    U64 dataDrives = 0;
    bool halve = false;
    switch (prl) {
        case 0:
            dataDrives = drives;
            break;
        case 1:
            dataDrives = drives;
            halve = true;
            break;
        case 5:
            if (drives < 1) return -1;
            dataDrives = drives - 1;
            break;
        case 6:
            if (drives < 2) return -1;
            dataDrives = drives - 2;
            break;
        default:
            return -1;
    }
    U64 product = 0;
    // Level 5 with 4 drives of 100 blocks gives 3 * 100 = 300.
    if (__builtin_mul_overflow(dataDrives, perDrive, &product)) return -1;
    *out = halve ? product / 2 : product;
    return 0;
}

int RaidGeometry::perDriveBlocks(U8 prl, U64 drives, U64 blocks, U64* out) {
    switch (prl) {
        case 0:
            if (drives == 0) return -1;
            *out = blocks / drives;
            return 0;
        case 1:
            if (drives == 0 || blocks > ~0ULL / 2) return -1;
            *out = blocks * 2 / drives;
            return 0;
        case 5:
            // One drive would make the divisor zero, so it is refused here, while dataBlocks
            // accepts it and yields 0.
            if (drives < 2) return -1;
            *out = blocks / (drives - 1);
            return 0;
        case 6:
            if (drives < 3) return -1;
            *out = blocks / (drives - 2);
            return 0;
        default:
            return -1;
    }
}
