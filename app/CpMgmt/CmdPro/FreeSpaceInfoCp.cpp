#include "FreeSpaceInfoCp.h"

#include "Array.h"
#include "ArrayHmg.h"
#include "ArraySpaceInfo.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "DiskGroup.h"
#include "FreeSpaceInfoParsedObject.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "StrFunc.h"
#include "VxUtil.h"

static CpRegistration<FreeSpaceInfoCp> gFreeSpaceInfoCpReg;

namespace {

// A size in blocks of `blockSize` bytes as the text with units, from its
// size in kilobytes.
struct SizeText {
    SizeText(unsigned long long blocks, unsigned blockSize) { ConvertSizetoUnits(blocksToKb(blocks, blockSize), text); }
    char text[32] = {0};
};

// The block size of an array's drives: that of its first drive that is
// present; 0 (taken as 512 bytes) when none is.
unsigned blockSizeOf(Array* array) {
    PdList* drives = nullptr;
    if (array->getPdList(&drives) != 0 || drives == nullptr) return 0;
    for (unsigned int i = 0; i < drives->getCount(); ++i) {
        PhysicalDevice* pd = drives->get(static_cast<unsigned char>(i));
        bool missing = true;
        if (pd == nullptr || pd->isPdMissing(&missing) != 0 || missing) continue;
        U16 blockSize = 0;
        if (pd->getBlockSize(&blockSize) != 0) return 0;
        return blockSize;
    }
    return 0;
}

}  // namespace

int FreeSpaceInfoCp::deleteArrSpInfoList(ArraySpaceInfoList* list) {
    raidListDeleteAll(list);
    return 0;
}

// No adapter object is needed; a manager that cannot be refreshed ends the
// command with its status.
int FreeSpaceInfoCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    if (opening.parsedObject<FreeSpaceInfoParsedObject>("FreeSpaceInfoParsedObject *") == nullptr) return -1;
    if (opening.openManager() != 0) return -1;
    RaidManager* rm = opening.getRaidManager();
    int status = rm->initialize();
    if (status != 0) {
        PRINT_MESSAGE(0x30022, opening.displayId());
        return status;
    }
    DgList* dgs = nullptr;
    status = rm->getDgList(&dgs);
    if (status != 0 || dgs == nullptr) {
        PRINT_MESSAGE(0x30024);
        return status != 0 ? status : -1;
    }
    PRINT_MESSAGE(0x35011, static_cast<int>(dgs->getCount()));
    for (unsigned int g = 0; g < dgs->getCount(); ++g) {
        DiskGroup* dg = dgs->get(static_cast<unsigned char>(g));
        ReArrayList* arrays = nullptr;
        if (dg == nullptr || dg->getArrayList(&arrays) != 0 || arrays == nullptr) {
            PRINT_MESSAGE(0x35017, "Array list");
            return -1;
        }
        PRINT_MESSAGE(0x35013, static_cast<int>(g), static_cast<int>(arrays->getCount()));
        for (unsigned int a = 0; a < arrays->getCount(); ++a) {
            Array* array = arrays->get(static_cast<unsigned char>(a));
            if (array == nullptr) {
                PRINT_MESSAGE(0x35017, "Array");
                return -1;
            }
            printSpan(a, array);
        }
    }
    return 0;
}

// A span without free segments (or whose segments cannot be had) shows 0
// slots and no total; a segment whose capacity cannot be told is counted
// but shows nothing and adds nothing.
void FreeSpaceInfoCp::printSpan(unsigned int spanIndex, Array* array) {
    ArraySpaceInfoList* segments = nullptr;
    if (array->getFreeSpaceInfo(&segments) != 0 || segments == nullptr) {
        PRINT_MESSAGE(0x35014, static_cast<int>(spanIndex), 0);
        deleteArrSpInfoList(segments);
        return;
    }
    PRINT_MESSAGE(0x35014, static_cast<int>(spanIndex), static_cast<int>(segments->getCount()));
    ArrayHmg* homogeneous = dynamic_cast<ArrayHmg*>(array);
    // The counts are in blocks of the drives' own size.
    const unsigned blockSize = blockSizeOf(array);
    unsigned long long total = 0;
    for (unsigned int s = 0; s < segments->getCount(); ++s) {
        U64 blocks = 0;
        if (homogeneous == nullptr ||
            homogeneous->getFullSpaceInElement(segments->get(static_cast<unsigned char>(s)), &blocks) != 0)
            continue;
        PRINT_MESSAGE(0x35015, static_cast<int>(s));
        PRINT_MESSAGE(0x35020, static_cast<unsigned long long>(blocks));
        PRINT_MESSAGE(0x36063, SizeText(blocks, blockSize).text);
        total += blocks;
    }
    PRINT_MESSAGE(0x35016, static_cast<int>(spanIndex), total);
    PRINT_MESSAGE(0x36062, SizeText(total, blockSize).text);
    deleteArrSpInfoList(segments);
}
