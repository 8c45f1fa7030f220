// The battery's firmware records, read (and the properties written) on one
// adapter's controller: what the battery command shows, and what the
// summary and the diagnostic report read of the battery. Each read clears
// its record first and answers the firmware status (0 success, -1 without a
// controller); it reports nothing itself.
#ifndef BBURECORDS_H
#define BBURECORDS_H

#include <cstdint>
#include <vector>

#include "_CV_BBU_CAPACITY_INFO.h"
#include "_CV_BBU_DESIGN_INFO.h"
#include "_CV_BBU_MODE_LIST.h"
#include "_CV_BBU_PROPERTIES.h"
#include "_CV_BBU_STATUS.h"
#include "_CV_MFC_MFG_2.h"

class CpController;

class BbuRecords {
public:
    static int readStatus(CpController* cpController, _CV_BBU_STATUS* status);
    static int readCapacity(CpController* cpController, _CV_BBU_CAPACITY_INFO* capacity);
    static int readDesign(CpController* cpController, _CV_BBU_DESIGN_INFO* design);
    static int readProperties(CpController* cpController, _CV_BBU_PROPERTIES* properties);
    // Writes all 32 bytes of the properties.
    static int writeProperties(CpController* cpController, const _CV_BBU_PROPERTIES& properties);
    // The second manufacturing block (battery and cache-offload module FRU).
    static int readMfg2(CpController* cpController, _CV_MFC_MFG_2* mfg2);
    // The controller clock: seconds after 2000-01-01 00:00:00 local time.
    static int readControllerSeconds(CpController* cpController, std::uint32_t* seconds);

    // The battery modes, read in two steps: the count (with room for one
    // entry), then the whole list of that count. 0, or the low 8 bits of
    // the failing read's status; 255 with `*noMemory` set when the list
    // cannot be had. A list that comes back with a larger count than was
    // asked for gives only the entries read.
    // A count above kMaxModes (a mode id is one byte) is refused with
    // kTooManyModes before the list is read: a local failure (-1), not a
    // status of the firmware's.
    static constexpr std::uint32_t kMaxModes = 255;
    static constexpr int kTooManyModes = -1;
    static int readModes(CpController* cpController, std::vector<_CV_BBU_MODE>* modes, bool* noMemory);

    // The gas gauge's EEPROM bytes at `offset`: `count` bytes (at most
    // kGasGaugeMaxBytes) into the 9-byte reply, whose bytes 7 and 8 hold
    // them; the firmware status.
    static const std::uint32_t kGasGaugeReplyLength = 9;
    static const std::uint32_t kGasGaugeMaxBytes = 2;
    static int readGasGauge(CpController* cpController, std::uint16_t offset, std::uint32_t count,
                            std::uint8_t (&reply)[kGasGaugeReplyLength]);
};

#endif
