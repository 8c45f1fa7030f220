#ifndef ARRAYSPACEINFO_H
#define ARRAYSPACEINFO_H

#include "OstString.h"
#include "RaidTypes.h"

class VirtualDisk;

// One segment of an array's space map: used by a logical drive or free.
class ArraySpaceInfo {
public:
    ArraySpaceInfo(U64 startBlock, U64 noOfBlocks, VirtualDisk* vd)
        : startBlock_(startBlock), noOfBlocks_(noOfBlocks), vdPtr_(vd) {}
    virtual ~ArraySpaceInfo();

    U64 getStartBlock() const { return startBlock_; }
    U64 getNumberOfBlocks() const { return noOfBlocks_; }
    // The logical drive using the segment; null for free space.
    VirtualDisk* getVd() const { return vdPtr_; }
    // Equal start and length; the logical drive is not compared.
    bool operator==(const ArraySpaceInfo& other) const {
        return startBlock_ == other.startBlock_ && noOfBlocks_ == other.noOfBlocks_;
    }
    string toString() const;

private:
    U64 startBlock_;
    U64 noOfBlocks_;
    VirtualDisk* vdPtr_;
};

#endif
