#ifndef DISKSETLOGIC_H
#define DISKSETLOGIC_H

// Which kinds of drives may share a logical drive, as a 4 x 4 table over
// the drive kinds 0 SAS rotating, 1 SATA rotating, 2 SAS solid-state,
// 3 SATA solid-state. The table is built once, by the first Init.
class DisksetLogic {
public:
    static DisksetLogic* Getinstance();
    // The table's kind of a drive from its interface (2 SAS; any other
    // counts as SATA) and media (0 rotating; any other counts as
    // solid-state).
    static int driveKind(unsigned char intf, unsigned char media);
    DisksetLogic();

    int Init(bool allowMixSSDHDD, bool allowSSDMix, bool allowHDDMix);
    int BuildTTable();
    bool isValidDiskCombination(int kind1, int kind2) const;
    bool isAllowMixSSDHDDInLD() const { return allowMixSSDHDDInLD; }
    bool isAllowSSDMixInLD() const { return allowSSDMixInLD; }
    bool isAllowHDDMixInLD() const { return allowHDDMixInLD; }
    // Forgets the table so that the next Init builds it again (tests).
    void reset();

private:
    bool allowMixSSDHDDInLD;
    bool allowSSDMixInLD;
    bool allowHDDMixInLD;
    bool TTable[4][4];
    bool TableInitialized;
};

#endif
