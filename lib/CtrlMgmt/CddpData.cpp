/*
 * Decodes a controller's PCI ids from raw record bytes into a heap object the caller must delete.
 */
#include "CddpData.h"

CddpData::~CddpData() {}

CddpData* CddpData::fromCtrlInfo(const unsigned char* info) {
    auto u16 = [info](unsigned off) { return static_cast<unsigned short>(info[off] | (info[off + 1] << 8)); };
    return new CddpData(u16(2), u16(6), u16(0), u16(4));
}
