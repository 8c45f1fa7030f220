// RmDataTdx: foreign configurations (count, model as it is or as it would be
// imported, import, clear), the foreign drives that belong to no foreign
// array, drives locked by a foreign key, and clearing the controller's own
// configuration.
#include <cstring>
#include <new>

#include "Array.h"
#include "ControllerId.h"
#include "ExpLd.h"
#include "FwCommands.h"
#include "OwnedPdList.h"
#include "PhysicalDevice.h"
#include "RmCfg.h"
#include "RmDataTdx.h"
#include "TdxData.h"
#include "FwCalls.h"
#include "_CV_LD_TARGETID_LIST.h"

namespace {

constexpr std::uint32_t kForeignListLength = 196;
constexpr U8 kAllForeign = 0xFF;
// Reads at most this long; a foreign configuration is far shorter.
constexpr std::uint64_t kMaxForeignLength = 16u * 1024u * 1024u;
// The clear's mailbox byte 0 that clears even with SSD-cache logical drives.
constexpr std::uint32_t kClearForce = 1;
// Modes of the OS-exposure step.
constexpr int kExposeAfterWrite = 0;
constexpr int kExposeBeforeClear = 3;

// Length of the second read of a foreign configuration after its 616-byte
// header; 0 when it holds neither logical drives nor spares; -1 when the
// header cannot describe a configuration.
std::int64_t foreignLength(const _CV_CONFIG_DATA& h) {
    if ((h.arrayCount != 0 && h.arraySize != _CV_CONFIG_DATA::kArraySize) ||
        (h.logDrvCount != 0 && h.logDrvSize != _CV_CONFIG_DATA::kLdSize) ||
        (h.sparesCount != 0 && h.sparesSize != _CV_CONFIG_DATA::kSpareSize)) {
        return -1;
    }
    if (h.logDrvCount > 0) {
        return _CV_CONFIG_DATA::packedLength(h.arrayCount, h.logDrvCount, h.sparesCount);
    }
    if (h.sparesCount == 0) {
        return 0;
    }
    // Arrays without logical drives still lie in front of the spares.
    const std::uint64_t spares = static_cast<std::uint64_t>(h.sparesCount) * _CV_CONFIG_DATA::kSpareSize + 576u;
    const std::uint64_t packed = _CV_CONFIG_DATA::packedLength(h.arrayCount, 0, h.sparesCount);
    return static_cast<std::int64_t>(spares > packed ? spares : packed);
}

// One read of a foreign configuration in the form `Opcode` names: `length`
// bytes into `cfg` (0: the 616-byte header).
template <std::uint32_t Opcode>
int readForeignCfg(Controller* controller, U8 index, _CV_CONFIG_DATA* cfg, std::uint32_t length) {
    return fw::readSized<Opcode>(controller, cfg, length, {index});
}

// The drives locked by a foreign key (with `byEkm`, by one that an external
// key manager holds), counted over a fresh list of drive objects.
int countForeignLocked(RmDataTdx* data, U16* count, bool byEkm) {
    if (count == nullptr) {
        return -1;
    }
    *count = 0;
    OwnedPdList drives;
    int status = data->getPdList(drives.out());
    if (status != 0) {
        return status;
    }
    U16 n = 0;
    for (unsigned i = 0; drives.get() != nullptr && i < drives.get()->getCount(); ++i) {
        PhysicalDevice* pd = drives.get()->get(static_cast<unsigned char>(i));
        bool foreignKey = false, locked = false, ekm = !byEkm;
        if (pd != nullptr && pd->isLockedByForeignKey(&foreignKey) == 0 && foreignKey && pd->isLocked(&locked) == 0 &&
            locked && (!byEkm || (pd->isLockedByEKM(&ekm) == 0 && ekm))) {
            ++n;
        }
    }
    *count = n;
    return 0;
}

int expose(Controller* controller, ControllerId* id, int mode) {
    ExpLd* hook = ExpLd::GetInstance(id != nullptr ? id->getDisplayId() : 0);
    return hook != nullptr ? static_cast<int>(hook->ExposeLdsToOs(controller, 0, mode)) : 0;
}

}  // namespace

int RmDataTdx::getFrnCfgCount() {
    std::uint8_t list[kForeignListLength];
    std::memset(list, 0, sizeof list);
    if (fw::read<FwCmd::kCfgGetForeignCount>(controllerPtr_, list) != 0) {
        return -1;
    }
    std::uint32_t count = 0;
    std::memcpy(&count, list, sizeof count);
    return static_cast<int>(count);
}

int RmDataTdx::getFrnRmCfg(RmCfg** out, U8 index, U8 flag) {
    if (out == nullptr) {
        return -1;
    }
    int (*const readForeign)(Controller*, U8, _CV_CONFIG_DATA*, std::uint32_t) =
        flag != 0 ? &readForeignCfg<FwCmd::kCfgGetForeignOp03> : &readForeignCfg<FwCmd::kCfgGetForeign>;
    _CV_CONFIG_DATA header;
    std::memset(&header, 0, sizeof header);
    int status = readForeign(controllerPtr_, index, &header, 0);
    if (status != 0) {
        return status;
    }
    const std::int64_t length = foreignLength(header);
    if (length == 0) {
        return 0;
    }
    if (length < 0 || static_cast<std::uint64_t>(length) > kMaxForeignLength) {
        return -1;
    }
    const std::size_t room = static_cast<std::size_t>(length) < sizeof(_CV_CONFIG_DATA)
                                 ? sizeof(_CV_CONFIG_DATA)
                                 : static_cast<std::size_t>(length);
    std::uint8_t* buffer = new (std::nothrow) std::uint8_t[room]();
    if (buffer == nullptr) {
        return -1;
    }
    _CV_CONFIG_DATA* cfg = reinterpret_cast<_CV_CONFIG_DATA*>(buffer);
    status = readForeign(controllerPtr_, index, cfg, static_cast<std::uint32_t>(length));
    // What came back must fit what was read, however the counts changed.
    if (status == 0 && !TdxData::cfgDataFits(cfg, static_cast<std::uint32_t>(length))) {
        status = -1;
    }
    RmCfg* model = nullptr;
    if (status == 0) {
        status = createRmCfg(cfg, &model, true);
        if (status == 0 && model == nullptr) {
            status = -1;
        }
    }
    if (status == 0) {
        status = model->setFrnCfgFlag(true);
    }
    if (status != 0) {
        delete model;
        delete[] buffer;
        return status;
    }
    status = model->setFrnCfg(cfg);
    *out = model;
    return status;
}

int RmDataTdx::importFrnCfg(U8 index) {
    int status = fw::run<FwCmd::kCfgImportForeign>(controllerPtr_, {index});
    if (status != 0) {
        return status;
    }
    return expose(controllerPtr_, controllerIdPtr_, kExposeAfterWrite) != 0 ? -2 : 0;
}

int RmDataTdx::clearFrnCfg(U8 index) {
    if (static_cast<int>(index) >= getFrnCfgCount()) {
        return -1;
    }
    return fw::run<FwCmd::kCfgClearForeign>(controllerPtr_, {index});
}

int RmDataTdx::getOrphanPdList(PdList* list) {
    if (list == nullptr) {
        return -1;
    }
    if (pdListPtr_ == nullptr) {
        PdList* fresh = nullptr;
        if (getPdList(&fresh) != 0 || fresh == nullptr) {
            return -1;
        }
        adoptPdList(fresh);
    }
    RmCfg* model = nullptr;
    int status = getFrnRmCfg(&model, kAllForeign, 1);
    if (status != 0) {
        return status;
    }
    ReArrayList* arrays = model != nullptr ? model->getArrayList() : nullptr;
    for (unsigned i = 0; arrays != nullptr && i < pdListPtr_->getCount(); ++i) {
        PhysicalDevice* pd = pdListPtr_->get(static_cast<unsigned char>(i));
        U16 id = 0;
        if (pd == nullptr || !pd->isForeign() || !pd->isForeignSupported() || pd->getDeviceId(&id) != 0) {
            continue;
        }
        bool inArray = false;
        for (unsigned a = 0; !inArray && a < arrays->getCount(); ++a) {
            Array* array = arrays->get(static_cast<unsigned char>(a));
            PdList* members = nullptr;
            if (array == nullptr || array->getPdList(&members) != 0 || members == nullptr) {
                continue;
            }
            for (unsigned m = 0; !inArray && m < members->getCount(); ++m) {
                U16 memberId = 0;
                PhysicalDevice* member = members->get(static_cast<unsigned char>(m));
                inArray = member != nullptr && member->getDeviceId(&memberId) == 0 && memberId == id;
            }
        }
        if (!inArray) {
            list->add(pd);
        }
    }
    delete model;
    return 0;
}

int RmDataTdx::getLockedForeignPDCount(U16* count) { return countForeignLocked(this, count, false); }

int RmDataTdx::getEKMLockedFrgPDCnt(U16* count) { return countForeignLocked(this, count, true); }

int RmDataTdx::clearConfiguration(bool force) {
    _CV_LD_TARGETID_LIST* cached = nullptr;
    getSscdTargetIdsList(&cached, 0);
    const bool cachesPresent = cached != nullptr && cached->count != 0;
    delete[] reinterpret_cast<std::uint8_t*>(cached);
    bool exposeFailed = false;
    if (!cachesPresent || force) {
        exposeFailed = expose(controllerPtr_, controllerIdPtr_, kExposeBeforeClear) != 0;
    }
    int status = fw::run<FwCmd::kCfgClear>(controllerPtr_, {force ? kClearForce : 0});
    if (status == 0 && exposeFailed) {
        return -2;
    }
    return status;
}
