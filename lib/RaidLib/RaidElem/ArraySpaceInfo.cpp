/*
 * Formats a space-map segment as text, giving start and length in hexadecimal blocks and in
 * megabytes.
 */
#include "ArraySpaceInfo.h"

#include <cstdio>

ArraySpaceInfo::~ArraySpaceInfo() {}

string ArraySpaceInfo::toString() const {
    char buf[160];
    // Shifting by 11 divides by 2048, so 4096 blocks print as 0x1000(2MB) and 2047 as 0MB.
    std::snprintf(buf, sizeof buf, "Start: 0x%llx(%lldMB)\t Size: 0x%llx(%lldMB) \n",
                  static_cast<unsigned long long>(startBlock_), static_cast<long long>(startBlock_ >> 11),
                  static_cast<unsigned long long>(noOfBlocks_), static_cast<long long>(noOfBlocks_ >> 11));
    return string(buf);
}
