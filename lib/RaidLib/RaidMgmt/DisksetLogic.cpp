/*
 * Answers whether two kinds of drives may be combined, from three permissions that Init expands
 * into a symmetric table. Until Init has run the table is all false, so even two drives of the
 * same kind are refused.
 */
#include "DisksetLogic.h"

DisksetLogic* DisksetLogic::Getinstance() {
    static DisksetLogic instance;
    return &instance;
}

int DisksetLogic::driveKind(unsigned char intf, unsigned char media) {
    const unsigned char sas = 2;
    if (media == 0) return intf == sas ? 0 : 1;
    return intf == sas ? 2 : 3;
}

DisksetLogic::DisksetLogic() { reset(); }

void DisksetLogic::reset() {
    allowMixSSDHDDInLD = false;
    allowSSDMixInLD = false;
    allowHDDMixInLD = false;
    TableInitialized = false;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) TTable[i][j] = false;
}

int DisksetLogic::Init(bool allowMixSSDHDD, bool allowSSDMix, bool allowHDDMix) {
    // Later calls change nothing, even with other permissions; reset must come first.
    if (TableInitialized) return 0;
    allowMixSSDHDDInLD = allowMixSSDHDD;
    allowSSDMixInLD = allowSSDMix;
    allowHDDMixInLD = allowHDDMix;
    BuildTTable();
    TableInitialized = true;
    return 0;
}

int DisksetLogic::BuildTTable() {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            bool iSolid = i >= 2;
            bool jSolid = j >= 2;
            // With only the HDD permission set, the pair 0 and 1 is allowed, while 2 and 3 or 0
            // and 2 are refused.
            if (i == j)
                TTable[i][j] = true;
            else if (iSolid != jSolid)
                TTable[i][j] = allowMixSSDHDDInLD;
            else if (!iSolid)
                TTable[i][j] = allowHDDMixInLD;
            else
                TTable[i][j] = allowSSDMixInLD;
        }
    }
    return 0;
}

bool DisksetLogic::isValidDiskCombination(int kind1, int kind2) const {
    if (kind1 < 0 || kind1 > 3 || kind2 < 0 || kind2 > 3) return false;
    return TTable[kind1][kind2];
}
