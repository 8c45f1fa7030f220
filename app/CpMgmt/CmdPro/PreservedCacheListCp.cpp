/*
 * Prints the logical drives whose cache data the controller still holds. A successful opening
 * supplies the adapter, the RAID manager and the display id. The adapter then yields a 64-bit map,
 * whose set bits are walked by target id and looked up in the configured logical drives. A set bit
 * with no match is still printed, as missing, because its data is held all the same.
 */
#include "PreservedCacheListCp.h"

#include <cstdio>

#include "Adapter.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "RaidManager.h"
#include "VdId.h"
#include "VirtualDisk.h"
#include "VxUtil.h"

static CpRegistration<PreservedCacheListCp> gPreservedCacheListCpReg;

namespace {

const unsigned int kMapBits = 64;

}  // namespace

VirtualDisk* PreservedCacheListCp::findByTargetId(VdList* vds, unsigned int targetId, unsigned int* position) {
    for (unsigned int i = 0; vds != nullptr && i < vds->getCount(); ++i) {
        VirtualDisk* vd = vds->get(static_cast<unsigned char>(i));
        VdId* id = vd != nullptr ? dynamic_cast<VdId*>(vd->getId()) : nullptr;
        // A null entry, or an id that is not a VdId, just fails to match and the search goes on.
        if (id != nullptr && id->getTargetId() == targetId) {
            if (position != nullptr) *position = i;
            return vd;
        }
    }
    return nullptr;
}

int PreservedCacheListCp::readMap(Adapter* adapter, int displayId, U64* map) {
    *map = 0;
    const int status = adapter->getPreservedCacheVDBits(map);
    if (status != 0) {
        *map = 0;
        // The map is zeroed again before this, so a failed read leaves no partial bits with the
        // caller.
        PRINT_MESSAGE(0x378A2, displayId);
        return status;
    }
    if (*map == 0) PRINT_MESSAGE(0x32007, displayId);
    return 0;
}

unsigned int PreservedCacheListCp::targetIdBound(Adapter* adapter) {
    unsigned char maxLds = 0;
    if (adapter->getMaxAllowedVd(&maxLds) != 0) return kMapBits;
    // Shifting a 64-bit value by 64 or more is undefined, so the cap protects the walk's shift: a
    // maximum of 240 gives 64, one of 16 gives 16.
    return maxLds < kMapBits ? maxLds : kMapBits;
}

// The parsed object carries nothing this command reads.
int PreservedCacheListCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    if (opening.open(CpOpening::kInitSkipped) != 0) return -1;
    const int displayId = opening.displayId();
    Adapter* adapter = opening.getAdapter();
    U64 map = 0;
    const int read = readMap(adapter, displayId, &map);
    // readMap has already printed the message for a failure or an empty map; the empty map ends
    // here with 0.
    if (read != 0 || map == 0) return read;
    PRINT_MESSAGE(0x12, displayId);
    VdList* vds = nullptr;
    if (opening.getRaidManager()->getVdList(&vds) != 0 || vds == nullptr) return -1;
    const unsigned int bound = targetIdBound(adapter);
    for (unsigned int targetId = 0; targetId < bound; ++targetId) {
        if ((map & (1ull << targetId)) == 0) continue;
        unsigned int position = 0;
        VirtualDisk* vd = findByTargetId(vds, targetId, &position);
        if (vd == nullptr) {
            PRINT_MESSAGE(0x3200B, static_cast<int>(targetId), "Missing");
            continue;
        }
        char* name = nullptr;
        vd->getName(&name);
        U64 blocks = 0;
        vd->getSize(&blocks);
        // The size counts blocks of the drives' own size.
        U16 blockSize = 0;
        if (vd->getBlockSizeOfVd(&blockSize) != 0) blockSize = 0;
        // The name field holds at most 16 characters and need not end in NUL.
        char text[80];
        const bool named = name != nullptr && name[0] != '\0';
        // The longest text is 16 + 2 + 5 + 20 + 12 = 55 characters, which fits the 80 bytes with
        // its NUL.
        std::snprintf(text, sizeof text, "%.16s%sSize:%lldMB, Offline ", named ? name : "", named ? ", " : "",
                      static_cast<long long>(blocksToKb(blocks, blockSize) / 1024));
        PRINT_MESSAGE(0x32006, static_cast<int>(position), static_cast<int>(targetId), text);
    }
    return 0;
}
