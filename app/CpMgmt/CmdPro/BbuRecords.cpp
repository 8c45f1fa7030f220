/*
 * Reads battery and controller records through one controller's firmware calls and hands the
 * status back to the caller. Records of a fixed size share one template, which clears the caller's
 * record and then reads it with the command chosen at compile time. The mode list varies in
 * length, so it is read twice, once for its count and once for its entries. No state is kept
 * between calls, so the methods need no order among themselves.
 */
#include "BbuRecords.h"

#include <cstring>
#include <new>

#include "CommandProcessor.h"
#include "CpController.h"
#include "FwCalls.h"

namespace {

// Clearing before the read keeps the caller's old values from passing for an answer when the read
// fails. The record is cleared byte by byte, so it must be plain data without virtual methods or
// owning members.
template <std::uint32_t Opcode, class Record>
int readRecord(CpController* cpController, Record* record) {
    std::memset(record, 0, sizeof *record);
    return fw::read<Opcode>(CommandProcessor::fwController(cpController), *record);
}

Controller* controllerOf(CpController* cpController) { return CommandProcessor::fwController(cpController); }

}  // namespace

int BbuRecords::readStatus(CpController* cpController, _CV_BBU_STATUS* status) {
    return readRecord<FwCmd::kBbuGetStatus>(cpController, status);
}

int BbuRecords::readCapacity(CpController* cpController, _CV_BBU_CAPACITY_INFO* capacity) {
    return readRecord<FwCmd::kBbuGetCapacityInfo>(cpController, capacity);
}

int BbuRecords::readDesign(CpController* cpController, _CV_BBU_DESIGN_INFO* design) {
    return readRecord<FwCmd::kBbuGetDesignInfo>(cpController, design);
}

int BbuRecords::readProperties(CpController* cpController, _CV_BBU_PROPERTIES* properties) {
    return readRecord<FwCmd::kBbuGetProp>(cpController, properties);
}

int BbuRecords::writeProperties(CpController* cpController, const _CV_BBU_PROPERTIES& properties) {
    _CV_BBU_PROPERTIES copy = properties;
    return fw::write<FwCmd::kBbuSetProp>(controllerOf(cpController), copy);
}

int BbuRecords::readMfg2(CpController* cpController, _CV_MFC_MFG_2* mfg2) {
    return readRecord<FwCmd::kCtrlGetMfcMfg2>(cpController, mfg2);
}

// The value goes through a local, so a failed read leaves the caller's seconds as they were,
// unlike the record reads, which clear first.
int BbuRecords::readControllerSeconds(CpController* cpController, std::uint32_t* seconds) {
    std::uint32_t value = 0;
    const int status = fw::read<FwCmd::kCtrlGetTimeSecs>(controllerOf(cpController), value);
    if (status == 0) *seconds = value;
    return status;
}

int BbuRecords::readModes(CpController* cpController, std::vector<_CV_BBU_MODE>* modes, bool* noMemory) {
    const int kNoMemory = 255;
    modes->clear();
    *noMemory = false;
    _CV_BBU_MODE_LIST first;
    int status = readRecord<FwCmd::kBbuGetModeList>(cpController, &first);
    // The mask turns -1 into 255, the number also returned for a failed allocation; noMemory tells
    // the two apart.
    if (status != 0) return status & 0xFF;

    // A mode id is one byte: a battery offers no more modes than it holds,
    // and a larger count is refused before anything is allocated for it.
    if (first.count > kMaxModes) return kTooManyModes;
    const std::size_t length = _CV_BBU_MODE_LIST::lengthFor(first.count);
    std::uint8_t* buffer = new (std::nothrow) std::uint8_t[length];
    if (buffer == nullptr) {
        *noMemory = true;
        return kNoMemory;
    }
    std::memset(buffer, 0, length);
    Controller* controller = controllerOf(cpController);
    status = controller == nullptr
                 ? -1
                 : fw::readSized<FwCmd::kBbuGetModeList>(controller, reinterpret_cast<_CV_BBU_MODE_LIST*>(buffer),
                                                         static_cast<std::uint32_t>(length));
    if (status == 0) {
        std::uint32_t count = 0;
        std::memcpy(&count, buffer, sizeof count);
        // Never more entries than the buffer holds, whatever the second
        // reply's count says.
        const std::size_t held = (length - _CV_BBU_MODE_LIST::kHeaderLength) / sizeof(_CV_BBU_MODE);
        // With room for 3 entries, a second count of 5 gives 3 and a count of 2 gives 2.
        const std::size_t n = count < held ? count : held;
        modes->resize(n);
        // The data() of an empty vector may be null, which memcpy must not be given even for zero
        // bytes.
        if (n != 0) std::memcpy(modes->data(), buffer + _CV_BBU_MODE_LIST::kHeaderLength, n * sizeof(_CV_BBU_MODE));
    }
    delete[] buffer;
    return status == 0 ? 0 : status & 0xFF;
}

int BbuRecords::readGasGauge(CpController* cpController, std::uint16_t offset, std::uint32_t count,
                             std::uint8_t (&reply)[kGasGaugeReplyLength]) {
    std::memset(reply, 0, sizeof reply);
    // The reply is cleared by now, so a refused count leaves zeros in it.
    if (count > kGasGaugeMaxBytes) return -1;
    Controller* controller = controllerOf(cpController);
    if (controller == nullptr) return -1;
    // Mailbox byte 0: 1 (read); bytes 4-5 the offset; bytes 8-11 the count.
    return fw::read<FwCmd::kCtrlGetGasGauge>(controller, reply, {1, offset, count});
}
