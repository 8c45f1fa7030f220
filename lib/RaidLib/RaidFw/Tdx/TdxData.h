// Per-controller store of the firmware's list structures: the physical-drive,
// system-drive and logical-drive lists, the RAID configuration and the
// manufacturing feature record, each read once and kept until initialize();
// the enclosure list and target-id lists on demand; the drive spin-up
// request.
//
// Every count and length that comes from the firmware is checked against the
// buffer it arrived in and against the fixed record sizes before anything is
// kept; a reply that does not fit is refused as a failed read (-1) and nothing
// is cached from it.
#ifndef TDXDATA_H
#define TDXDATA_H

#include <cstdint>
#include <memory>
#include <vector>

#include "_CV_CONFIG_DATA.h"
#include "_CV_ENCL_LIST.h"
#include "_CV_LD_LIST.h"
#include "_CV_LD_TARGETID_LIST.h"
#include "_CV_MFC_FEATURES.h"
#include "_CV_PD_LIST.h"
#include "RaidLists.h"

class Controller;
class VirtualDisk;
struct _VD_ADD;

class TdxData {
public:
    // Opcodes of the list reads.
    // Mailbox byte 0 of the physical-drive list read that selects system drives.
    static constexpr std::uint32_t kSystemPdListQuery = 5;
    // The number of stores that can exist at the same time.
    static constexpr unsigned kMaxStores = 8;

    // The wait after a spin-up request, for the drives to come up: a sleep
    // of the program. Tests that run in-process put their own.
    static constexpr unsigned kSpinUpSettleSeconds = 5;
    typedef void (*PauseFunction)(unsigned seconds);
    static PauseFunction spinUpPause_;

    static TdxData* getInstance(Controller* controllerPtr);
    static int freeInstance(Controller* controllerPtr);

    virtual ~TdxData();

    Controller* getController() const { return controllerPtr_; }

    int initialize();
    int getCvPdList(_CV_PD_LIST** out);
    int getCvSystemPdList(_CV_PD_LIST** out);
    int getCvLdList(_CV_LD_LIST** out);
    // A new enclosure list owned by the caller, handed out whatever the status.
    int getCvEnclList(_CV_ENCL_LIST** out);
    int getCvCfgData(_CV_CONFIG_DATA** out, bool update);
    // Bytes of the cached configuration buffer (0 when none is cached): the
    // records of the configuration all lie inside this length.
    std::uint32_t getCvCfgDataLength() const { return cvCfgDataLen_; }
    int getPinnedTargetIdsList(_CV_LD_TARGETID_LIST** out);
    // The manufacturing feature record (the OEM code, SSC support, ...),
    // owned by the store.
    int getCvMfcFeatures(const _CV_MFC_FEATURES** out);
    int SpinUpPds(unsigned int pdCount, const unsigned char* deviceIdListPtr, unsigned int* DrvSpunUpCnt);

    // Two-phase reads shared with the RAID-management data. Each hands out a
    // new buffer owned by the caller (delete[] as std::uint8_t*). The
    // opcode is the list's row in the firmware command list; a read made
    // outside TdxData.cpp is instantiated there.
    //
    // Physical-drive list form (header 32 bytes, count * 24 + 8 in all).
    template <std::uint32_t Opcode>
    static int readPdList(Controller* controller, std::uint32_t w0, _CV_PD_LIST** out);
    // Configuration form (616-byte header); `length` receives the buffer's size.
    template <std::uint32_t Opcode>
    static int readCfgData(Controller* controller, std::uint32_t w0, _CV_CONFIG_DATA** out, std::uint32_t* length);
    // Target-id list form (12-byte header, count * 12 for the second read).
    template <std::uint32_t Opcode>
    static int readTargetIdList(Controller* controller, std::uint32_t w0, _CV_LD_TARGETID_LIST** out);

    // Checks of a reply against the buffer it arrived in (true: it fits).
    static bool pdListFits(const _CV_PD_LIST* list, std::uint32_t bufferLength);
    static bool cfgDataFits(const _CV_CONFIG_DATA* cfg, std::uint32_t bufferLength);
    static bool targetIdListFits(const _CV_LD_TARGETID_LIST* list, std::uint32_t bufferLength);
    // Length of the second configuration read for a given header, 0 when the
    // header read already holds the whole configuration, or -1 when the
    // header's counts or record sizes cannot describe a configuration.
    static std::int64_t cfgFullLength(const _CV_CONFIG_DATA* header);

private:
    explicit TdxData(Controller* controllerPtr);
    TdxData(const TdxData&) = delete;
    TdxData& operator=(const TdxData&) = delete;

    // Keeps a buffer that model objects may still point into until the store
    // itself goes away.
    void retire(void* buffer);
    void releaseCaches();

    Controller* controllerPtr_;
    _CV_PD_LIST* cvPdListPtr_;
    _CV_LD_LIST* cvLdListPtr_;
    _CV_PD_LIST* cvPdSysListPtr_;
    _CV_CONFIG_DATA* cvCfgDataPtr_;
    std::uint16_t usedInArray_;
    bool usingHoles_;
    std::uint64_t minSizeOfDiskInArray_;
    _CV_CONFIG_DATA* cvCfgInfoWriteFull_;
    std::uint64_t spanMinSizeOfDiskInArray_[128];
    std::uint32_t cvCfgDataLen_;
    std::unique_ptr<_CV_MFC_FEATURES> cvMfcFeatures_;
    std::vector<std::uint8_t*> retired_;

    static TdxData* tdxDataList_[kMaxStores];
    static std::uint8_t noOfTdxData_;

    // Logical-drive add requests (TdxDataAddVd.cpp): the write buffer is
    // assembled in cvCfgInfoWriteFull_, sent and released within one add.
public:
    int addVd(_VD_ADD* vdAdd);
    int CreateSvd(VirtualDisk* vd, PdListList* spans, _VD_ADD& vdAdd);
    int fillWrConfigStruct(_VD_ADD* vdAdd, std::uint8_t diskCache);
    int fillWrConfigStructForSpan(VirtualDisk* vd, PdListList* spans, _VD_ADD& vdAdd, std::uint8_t diskCache);
    int fillPolicies(_VD_ADD* vdAdd, std::uint8_t* cachePolicy, std::uint8_t* stripCode);
    static int getPdBlkSzMask(std::uint8_t stripCode, std::uint64_t* mask);
    // Whether a target-id list (its `count` entries) names the id.
    static bool holdsTargetId(const _CV_LD_TARGETID_LIST* list, std::uint8_t targetId);
    // A new zero-filled write buffer for `arrays` arrays and one logical
    // drive, its header filled (release with delete[] as bytes), or null.
    static _CV_CONFIG_DATA* newWriteBuffer(unsigned arrays);
    // Blocks on each drive of a span of `drives` drives holding `blocks` of
    // data at `level` (a primary level 0, 1, 0x11, 5, 6 or a spanned code
    // 0x20-0x22); false for other levels and for spans with too few drives
    // for the level.
    static bool blocksPerDrive(std::uint8_t level, std::uint64_t blocks, unsigned drives, std::uint64_t* out);
    // The device id of the disk at that enclosure and slot, or -1.
    int getDeviceIdFromEnclSlotId(std::uint16_t enclId, std::uint8_t slot);
    // 1 (with usedInArray_ set to the array record's index) when the disk at
    // that enclosure and slot is a member of an array, else 0.
    int isDeviceAlreadyConfigured(std::uint16_t enclId, std::uint8_t slot);
    int getAvailableTargetId(std::uint8_t* out);
    int isTargetIdAlreadyUsed(std::uint8_t targetId);
    int isTargetIdPinned(std::uint8_t targetId);

private:
    // Sends and releases the assembled write buffer.
    int sendWriteBuffer();
};

#endif
