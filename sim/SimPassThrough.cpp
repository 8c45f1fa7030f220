/*
 * Answers SCSI and SATA commands passed through to the simulated devices, in place in the caller's
 * block. Both paths check the block's lengths, let a matching fault end the command with its
 * status, find the device, build the reply and copy what fits behind the header. A fault without a
 * status only changes how much of the reply is kept. For SCSI, the return value tells whether the
 * command reached a device, and the device's own verdict goes into the block's SCSI status.
 */
#include "SimPassThrough.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "SimFirmware.h"
#include "SimLibrary.h"
#include "SimRenderer.h"
#include "SimScsiTable.h"
#include "TlScsiBlockHeader.h"
#include "TlStpBlockHeader.h"

namespace tarnsim {

namespace {
constexpr std::uint8_t kGood = 0x00;
constexpr std::uint8_t kCheckCondition = 0x02;
}  // namespace

std::uint32_t SimPassThrough::scsi(std::uint8_t* block, std::uint32_t size, std::string& journal, bool& changed) {
    if (size < sizeof(TlScsiBlockHeader)) return kLibBadBlock;
    TlScsiBlockHeader h;
    std::memcpy(&h, block, sizeof h);
    const std::uint16_t devId = h.deviceId;
    // Capped at the header's CDB array; the branches below test this length before they read CDB
    // bytes.
    const std::uint8_t cdbLen = std::min<std::uint8_t>(h.cdbLength, sizeof h.cdb);
    const std::uint8_t* cdb = h.cdb;
    const std::uint32_t dataLen = h.dataLength;
    // The subtraction cannot wrap, since the first check made `size` at least the header's size.
    if (dataLen > size - sizeof h) return kLibBadBlock;
    std::uint8_t* data = block + sizeof h;
    // Written before the fault and device checks, so commands refused there are journalled too.
    journal += ",\"cdb\":\"" + SimLibrary::hexBytes(cdb, cdbLen) + "\"";

    // The fault key is 0x0600 plus the opcode: INQUIRY (0x12) gives 0x0612. An empty CDB gives
    // 0x0600, the same as TEST UNIT READY.
    SimFault* f = SimFirmware::matchFault(machine_, ctrl_.libId, cdbLen ? 0x0600u | cdb[0] : 0x0600u, true, changed);
    if (f && f->hasStatus) return f->status;

    Bytes reply;
    std::uint8_t scsiStatus = kGood;
    // READ(10) is sent to logical drives only, addressed by target id: their
    // first block, ending in the boot signature 55h AAh where the state
    // says the drive holds a boot sector. Other blocks read as zeros.
    if (cdbLen >= 10 && cdb[0] == 0x28) {
        // Without the range test the cast would turn id 0x100 into target 0.
        const SimLogicalDrive* ld = devId <= 0xFF ? ctrl_.findLd(static_cast<std::uint8_t>(devId)) : nullptr;
        if (!ld) return TDX_STAT_DEVICE_NOT_FOUND;
        const std::uint32_t lba =
            (std::uint32_t(cdb[2]) << 24) | (std::uint32_t(cdb[3]) << 16) | (std::uint32_t(cdb[4]) << 8) | cdb[5];
        const std::uint32_t blocks = (std::uint32_t(cdb[7]) << 8) | cdb[8];
        // Besides being refused, a zero count must not go on: an empty `reply` means below that
        // READ(10) did not answer.
        if (blocks == 0) return TDX_STAT_INVALID_PARAMETER;
        reply.assign(std::size_t(blocks) * 512u, 0);
        if (lba == 0 && ld->bootSector) {
            reply[510] = 0x55;
            reply[511] = 0xAA;
        }
    }
    // After a READ(10) the id is a target id, so a drive found here under the same number is not
    // used.
    const SimDrive* d = ctrl_.findDrive(devId);
    if (reply.empty() && !d && !ctrl_.findEnclosure(devId)) return TDX_STAT_DEVICE_NOT_FOUND;

    // Commands the command families answer from their own files
    // (SimScsiTable) come first.
    SimScsiCall call{ctrl_, devId, cdb, cdbLen, data, dataLen, Bytes(), kGood, false};
    if (!reply.empty()) {
        // The logical drive's blocks, above.
    } else if (SimScsiTable::answer(call)) {
        reply = std::move(call.reply);
        scsiStatus = call.scsiStatus;
        // Only ever raised, so a change reported by the fault match is kept.
        changed = changed || call.changed;
    } else if (cdbLen >= 6 && cdb[0] == 0x12) {  // INQUIRY
        Bytes std = SimRenderer::inquiry(ctrl_, devId);
        // Bit 0 of byte 1 asks for a vital product data page, which byte 2 selects; without it the
        // standard data is returned.
        if (!(cdb[1] & 1)) {
            reply = std;
        } else if (cdb[2] == 0x00) {
            reply = {std[0], 0x00, 0x00, 3, 0x00, 0x80, 0x83};
        } else if (cdb[2] == 0x80) {
            const std::string serial = d ? d->serial : std::string("ENC") + std::to_string(devId);
            // The fourth byte is the page length: enclosure 8 has the serial "ENC8" and length 4.
            reply = {std[0], 0x80, 0x00, static_cast<std::uint8_t>(serial.size())};
            reply.insert(reply.end(), serial.begin(), serial.end());
        } else if (cdb[2] == 0x83 && d) {
            reply = SimRenderer::identificationPage(*d);
        } else if (cdb[2] == 0x83) {
            const std::uint64_t addr = ctrl_.sasAddr + 0x80;
            // Length 12 is a 4-byte descriptor header plus the 8-byte address, which follows with
            // its highest byte first.
            reply = {std[0], 0x83, 0x00, 12, 0x01, 0x03, 0x00, 8};
            for (int k = 0; k < 8; ++k) reply.push_back(static_cast<std::uint8_t>(addr >> (8 * (7 - k))));
        } else {
            scsiStatus = kCheckCondition;
        }
        if (scsiStatus == kGood) {
            // A short allocation length cuts the reply without an error; the page's own length
            // byte still gives the full length.
            const std::size_t alloc = (static_cast<std::size_t>(cdb[3]) << 8) | cdb[4];
            if (reply.size() > alloc) reply.resize(alloc);
        }
    } else if (cdbLen >= 10 && cdb[0] == 0x4D && (cdb[2] & 0x3F) == 0x0D && d) {  // LOG SENSE, temperature page
        // Parameter 0000h: current temperature; 0001h: reference temperature.
        reply = {0x0D, 0x00,           0x00, 0x0C, 0x00, 0x00, 0x03, 0x02,
                 0x00, d->temperature, 0x00, 0x01, 0x03, 0x02, 0x00, 60};
        // The page has 16 bytes: a 4-byte header and two 6-byte parameters, hence its length of
        // 0x0C. An allocation length of 4 returns the header alone.
        const std::size_t alloc = (static_cast<std::size_t>(cdb[7]) << 8) | cdb[8];
        if (reply.size() > alloc) reply.resize(alloc);
    } else if (cdbLen >= 10 && cdb[0] == 0x4D && (cdb[2] & 0x3F) == 0x35 && d && d->hasBridge()) {
        // LOG SENSE, the bridge's vendor page with its versions.
        reply = SimRenderer::bridgeVersionPage(*d);
        const std::size_t alloc = (static_cast<std::size_t>(cdb[7]) << 8) | cdb[8];
        if (reply.size() > alloc) reply.resize(alloc);
    } else if (cdbLen >= 6 && cdb[0] == 0x00) {                                         // TEST UNIT READY
    } else if (cdbLen >= 12 && cdb[0] == 0xA1 && cdb[9] == 0xEC && d && d->isSata()) {  // ATA PASS-THROUGH(12) IDENTIFY
        reply = SimRenderer::identify(*d);
    } else {
        // An unsupported command is the device's refusal, so the call itself still returns kLibOk.
        scsiStatus = kCheckCondition;
    }
    if (f) reply.resize(f->keep(reply.size()));
    // The caller's buffer limits the copy: a 4096-byte read into 512 bytes delivers 512, and that
    // count replaces the requested length in the header below.
    const std::uint32_t n = static_cast<std::uint32_t>(std::min<std::size_t>(reply.size(), dataLen));
    if (n) std::memcpy(data, reply.data(), n);
    block[offsetof(TlScsiBlockHeader, scsiStatus)] = scsiStatus;
    std::memcpy(block + offsetof(TlScsiBlockHeader, dataLength), &n, sizeof n);
    return kLibOk;
}

std::uint32_t SimPassThrough::sata(std::uint8_t* block, std::uint32_t size, bool& changed) {
    if (size < TlStpBlockHeader::kMinBlockSize) return kLibBadBlock;
    TlStpBlockHeader h;
    std::memcpy(&h, block, sizeof h);
    const std::uint8_t devId = h.deviceId;
    const std::uint8_t* fis = h.fis;
    const std::uint32_t fisLen = h.responseLength, dataLen = h.dataLength;
    // Behind the header come the response FIS and then the data, so both must fit.
    if (fisLen > sizeof h.fis || sizeof h + fisLen + dataLen > size) return kLibBadBlock;

    SimFault* f = SimFirmware::matchFault(machine_, ctrl_.libId, 0x0700u | fis[2], true, changed);
    if (f && f->hasStatus) return f->status;

    const SimDrive* d = ctrl_.findDrive(devId);
    if (!d) return TDX_STAT_DEVICE_NOT_FOUND;
    if (!d->isSata()) return TDX_STAT_INVALID_PARAMETER;
    // Only a host-to-device register FIS (0x27) with IDENTIFY DEVICE (0xEC) is answered. An
    // unknown or non-SATA drive is reported first.
    if (fis[0] != 0x27 || fis[2] != 0xEC) return TDX_STAT_INVALID_CMD;
    // Device-to-host register FIS: status ready, no error.
    std::uint8_t* resp = block + sizeof h;
    // Bytes 0 and 2 are written, so a response area under three bytes is left alone.
    if (fisLen >= 3) {
        resp[0] = 0x34;
        resp[2] = 0x50;
    }
    Bytes id = SimRenderer::identify(*d);
    std::size_t n = std::min<std::size_t>(id.size(), dataLen);
    if (f) n = f->keep(n);
    std::memcpy(resp + fisLen, id.data(), n);
    return kLibOk;
}

}  // namespace tarnsim
