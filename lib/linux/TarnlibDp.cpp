/*
 * Turns parameter objects into packets for the library's single entry point and brings the replies
 * back. The execute methods record the resulting status in the provider's error object.
 * executeFrame picks the DCMD, STP or SCSI sender by the frame's first byte, while driver commands
 * go straight to sendDcmd. The senders share the block low_: each fills it, points a zeroed
 * TlLibPacket at it, calls processLibCommand and copies the results out before another send reuses
 * the block. If the library or its entry can't be had, the object stays unbound and no send
 * reaches a library.
 */
#include "TarnlibDp.h"

#include <cstdio>
#include <cstring>

#include "Arena32.h"
#include "DcdbTdxDpParams.h"
#include "DcmdTdxDpParams.h"
#include "DriverTdxDPParams.h"
#include "OstError.h"
#include "Pause.h"
#include "SecretText.h"
#include "StpTdxDpParams.h"
#include "System.h"
#include "TdxFlags.h"
#include "TlCtrlId.h"
#include "TlDcmdDescriptor.h"
#include "TlScsiBlockHeader.h"
#include "TlStpBlockHeader.h"

namespace {
std::uint32_t min3(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t m = a < b ? a : b;
    return m < c ? m : c;
}

// The library's id for the controller a command was stamped with; false
// when the command carries none.
bool libraryId(DpParams* params, std::uint32_t* out) {
    // A null id and an id of another class both fail the cast, and `out` is then left untouched.
    TlCtrlId* id = dynamic_cast<TlCtrlId*>(params->getControllerId());
    if (!id) return false;
    *out = id->getCtrlId();
    return true;
}
}  // namespace

// Binds in steps and stops at the first that fails, leaving libEntry_ null, which isBound() and
// the senders test. A library without the entry still keeps its handle, so that the destructor
// closes it.
TarnlibDp::TarnlibDp(const string& libraryName, const string& entryName)
    : TdxDataProvider(), libHandle_(nullptr), libEntry_(nullptr) {
    System* sys = System::getInstance();
    if (!sys) return;
    libHandle_ = sys->loadLibrary(libraryName);
    if (!libHandle_) return;
    libEntry_ = reinterpret_cast<LibEntry>(sys->getSymbol(libHandle_, entryName));
    if (!libEntry_) return;
    // The simulated controller's library names how long the program's
    // pauses may last (its drives settle at once); a real controller's
    // names none, and every pause then lasts its whole time.
    setPauseLimitSource(reinterpret_cast<PauseLimitSource>(sys->getSymbol(libHandle_, "TarnsimPauseLimit")));
    std::uint8_t init[TlLib::kInitBlockSize] = {};
    // Must come after libEntry_ is set, since sendBlock refuses to run without it. The status
    // isn't kept: isBound() tells that the entry was found, not that the init command succeeded.
    sendBlock(TlLib::kTypeLibrary, TlLib::kCmdInit, 0, 0, init, sizeof init);
}

TarnlibDp::~TarnlibDp() {
    if (libHandle_) {
        // The pause source is a function inside the library, so it is dropped before the library
        // is closed; otherwise a later pause could call into unmapped code.
        setPauseLimitSource(nullptr);
        System* sys = System::getInstance();
        if (sys) sys->closeLibrary(libHandle_);
    }
}

int TarnlibDp::processLibCommand(TlLibPacket* packet) {
    if (!libEntry_) return static_cast<int>(TlLib::kStatusUnbound);
    return static_cast<int>(libEntry_(packet));
}

// Copies `block` into low_, runs one packet and copies the same number of bytes back. An unbound
// library or a failed acquire returns before `block` is touched.
int TarnlibDp::sendBlock(std::uint8_t type, std::uint8_t command, std::uint32_t controllerId, std::uint16_t deviceId,
                         void* block, std::uint32_t size) {
    if (!libEntry_) return static_cast<int>(TlLib::kStatusUnbound);
    Arena32& low = low_;
    if (!low.acquire(size)) return -1;
    if (size) std::memcpy(low.data(), block, size);
    TlLibPacket packet;
    std::memset(&packet, 0, sizeof packet);
    packet.type = type;
    packet.command = command;
    packet.controllerId = controllerId;
    packet.deviceId = deviceId;
    packet.dataSize = size;
    packet.dataAddress = low.address();
    int st = processLibCommand(&packet);
    // Done whatever the status, so after a failed command the caller's block holds what the
    // library left there.
    if (size) std::memcpy(block, low.data(), size);
    return st;
}

// A null `params` returns -1 and leaves the recorded error code as it was. An object of the wrong
// class also gives -1, but that is recorded.
int TarnlibDp::executeDcmd(DpParams* params) {
    if (!params) return -1;
    TdxDpParams* p = dynamic_cast<TdxDpParams*>(params);
    int st = p ? executeFrame(p) : -1;
    tdxDpErrorPtr_->setTdxDpErrorCode(st);
    return st;
}

// DCDB and STP share the DCMD path because executeFrame tells them apart by the frame, not by the
// method called.
int TarnlibDp::executeDcdb(DpParams* params) { return executeDcmd(params); }

int TarnlibDp::executeStp(DpParams* params) { return executeDcmd(params); }

// Same null and wrong-class handling as executeDcmd, but for driver parameters, which go out
// without a look at a frame.
int TarnlibDp::executeDrv(DpParams* params) {
    if (!params) return -1;
    DriverTdxDPParams* p = dynamic_cast<DriverTdxDPParams*>(params);
    int st = p ? executeDrvCommand(p) : -1;
    tdxDpErrorPtr_->setTdxDpErrorCode(st);
    return st;
}

// Sends one DCMD, laid out in low_ as the 32-byte descriptor followed by `dataLen` bytes of data.
// `mbox` is replaced only once the library has been called; the early returns leave the words as
// sent.
int TarnlibDp::sendDcmd(std::uint32_t ctrlId, std::uint32_t opcode, std::uint32_t controlCode, std::uint8_t dir,
                        std::uint32_t mbox[3], std::uint32_t dataLen, std::uint8_t* buffer, std::uint32_t bufferLen,
                        bool seedRead) {
    if (!libEntry_) return static_cast<int>(TlLib::kStatusUnbound);
    // One low block: the descriptor, then the data it points at.
    const std::size_t kDesc = sizeof(TlDcmdDescriptor);
    Arena32& low = low_;
    // Pointers into the block are taken only after this call, because acquire may have to grow it.
    if (!low.acquire(kDesc + dataLen)) return -1;
    std::uint8_t* data = low.data() + kDesc;
    // Bounds both copies by the caller's buffer while the library still sees the full length: with
    // dataLen 4096 and bufferLen 1024, 1024 bytes are copied. A null buffer makes it 0 and skips
    // both copies.
    std::uint32_t copyLen = buffer ? (dataLen < bufferLen ? dataLen : bufferLen) : 0;
    // A read's data is zero, unless the caller asked that it start as its
    // own bytes (TdxDpParams::readsOverCallerBytes).
    if (((dir & TdxFlags::kDirToController) || seedRead) && copyLen) std::memcpy(data, buffer, copyLen);
    TlDcmdDescriptor* d = reinterpret_cast<TlDcmdDescriptor*>(low.data());
    d->dataLength = dataLen;
    d->opcode = opcode;
    d->controlCode = controlCode;
    d->direction = dir;
    d->mbox[0] = mbox[0];
    d->mbox[1] = mbox[1];
    d->mbox[2] = mbox[2];
    d->dataAddress = low.address(kDesc);

    TlLibPacket packet;
    std::memset(&packet, 0, sizeof packet);
    packet.type = TlLib::kTypeFirmware;
    packet.command = TlLib::kCmdDcmd;
    packet.controllerId = ctrlId;
    packet.dataSize = static_cast<std::uint32_t>(kDesc);
    packet.dataAddress = low.address();
    int st = processLibCommand(&packet);
    // The library fills the data, and answers in the descriptor's mailbox,
    // in place whatever the status.
    if ((dir & TdxFlags::kDirFromController) && copyLen) std::memcpy(buffer, data, copyLen);
    // The data may be a key: no copy of it stays in the library's block.
    wipeBytes(data, dataLen);
    // Still readable after the wipe, which starts behind the descriptor.
    mbox[0] = d->mbox[0];
    mbox[1] = d->mbox[1];
    mbox[2] = d->mbox[2];
    return st;
}

// Returns 1 when the command carries no library id and -1 when the object's class doesn't match
// its frame's command byte.
int TarnlibDp::executeFrame(TdxDpParams* params) {
    std::uint32_t ctrlId = 0;
    if (!libraryId(params, &ctrlId)) return 1;
    std::uint8_t cmd = params->getTdxFrame()->bytes()[0];
    switch (cmd) {
        case TDX_CMD_OP_DCMD: {
            DcmdTdxDpParams* d = dynamic_cast<DcmdTdxDpParams*>(params);
            if (!d) return -1;
            std::uint8_t dir = TdxFlags::direction(params->getflag());
            std::uint32_t mbox[3] = {d->getmboxW0(), d->getmboxW1(), d->getmboxW2()};
            int st = sendDcmd(ctrlId, d->getDcmd(), static_cast<std::uint32_t>(d->getControlcode()), dir, mbox,
                              d->getDataLen(), d->getBufferPtr(), d->getCallerBufferLen(), d->readsOverCallerBytes());
            // If sendDcmd returned early, this stores the words that were sent.
            d->setReplyMailbox(mbox);
            // A firmware status (1 to 255) goes into the error word, except
            // 0x55 with data moved, which counts as success there. Other
            // library statuses are not firmware statuses and stay out of it.
            bool partialOk = st == 0x55 && dir != TdxFlags::kDirNone;
            // The libEntry_ test is needed because an unbound library also yields 1, which would
            // pass for a firmware status. A status of 0x0C is recorded as kFirmwareErrorBase |
            // 0x0C; 0x800A is above 255 and isn't recorded.
            if (libEntry_ && st >= 1 && st <= 255 && !partialOk)
                SET_OSTERROR(OstError::kFirmwareErrorBase | static_cast<unsigned>(st));
            return st;
        }
        case TDX_CMD_OP_STP:
            return sendStp(ctrlId, params);
        case TDX_CMD_OP_PD_SCSI:
            return sendScsi(ctrlId, params);
        default:
            return -1;  // no command of this build sends other frames
    }
}

// Lays out the block as header, then `r` response bytes, then `n` data bytes. Only the data part
// goes back to the caller, and only when the status is 0.
int TarnlibDp::sendStp(std::uint32_t ctrlId, TdxDpParams* params) {
    StpTdxDpParams* s = dynamic_cast<StpTdxDpParams*>(params);
    if (!s) return -1;
    if (!s->fitsFrameTarget()) return -1;  // the block's device id is one byte
    if (!libEntry_) return static_cast<int>(TlLib::kStatusUnbound);
    std::uint32_t r = s->getSTPfisResponseLen();
    std::uint32_t n = s->getDataLen();
    // Summed in 64 bits, since both lengths are 32-bit: r = 0xFFFFFFF0 with n = 0x20 would wrap to
    // a small size and pass the limit below.
    std::uint64_t need = std::uint64_t(sizeof(TlStpBlockHeader)) + r + n;
    if (need > 0xFFFFFFFFu) return -1;
    std::uint32_t size = static_cast<std::uint32_t>(need);
    // Short requests are padded up to the minimum; dataLength still carries the real `n`.
    if (size < TlStpBlockHeader::kMinBlockSize) size = TlStpBlockHeader::kMinBlockSize;
    Arena32& low = low_;
    if (!low.acquire(size)) return -1;
    TlStpBlockHeader* h = reinterpret_cast<TlStpBlockHeader*>(low.data());
    h->deviceId = s->getTargetId();
    h->two = 2;
    h->ten = 10;
    h->flags = s->getSTPflag();
    // This transport always asks the drive for its identify data.
    h->fis[0] = 0x27;
    h->fis[1] = 0x80;
    h->fis[2] = 0xEC;
    h->responseLength = r;
    h->dataLength = n;

    TlLibPacket packet;
    std::memset(&packet, 0, sizeof packet);
    packet.type = TlLib::kTypeFirmware;
    packet.command = TlLib::kCmdStp;
    packet.controllerId = ctrlId;
    packet.dataSize = size;
    packet.dataAddress = low.address();
    int st = processLibCommand(&packet);
    if (st == 0) {
        std::uint32_t copyLen = s->getDataPtr() ? min3(n, s->getCallerBufferLen(), n) : 0;
        // The data starts behind the response area, so the offset must use the same `r` that was
        // put in responseLength.
        if (copyLen) std::memcpy(s->getDataPtr(), low.data() + sizeof(TlStpBlockHeader) + r, copyLen);
    }
    return st;
}

// Lays out the block as header, then data. The header also carries the reply: the SCSI status and
// the data length are read back from it after the call.
int TarnlibDp::sendScsi(std::uint32_t ctrlId, TdxDpParams* params) {
    DcdbTdxDpParams* d = dynamic_cast<DcdbTdxDpParams*>(params);
    if (!d) return -1;
    if (!libEntry_) return static_cast<int>(TlLib::kStatusUnbound);
    std::uint32_t n = d->getDataLen();
    std::uint64_t need = std::uint64_t(sizeof(TlScsiBlockHeader)) + n;
    if (need > 0xFFFFFFFFu) return -1;
    std::uint32_t size = static_cast<std::uint32_t>(need);
    Arena32& low = low_;
    if (!low.acquire(size)) return -1;
    std::uint8_t dir = TdxFlags::direction(d->getflag());
    std::uint32_t bufLen = d->getCallerBufferLen();
    TlScsiBlockHeader* h = reinterpret_cast<TlScsiBlockHeader*>(low.data());
    h->deviceId = d->getDeviceId();
    h->one = 1;
    h->lun = d->getLun();
    h->direction = dir;
    h->timeout = d->getDpTimeOut();
    h->cdbLength = d->getCdbLen();
    std::memcpy(h->cdb, d->getCdb(), d->getCdbLen());
    h->dataLength = n;
    std::uint8_t* data = low.data() + sizeof(TlScsiBlockHeader);
    if ((dir & TdxFlags::kDirToController) && d->getDataPtr()) {
        // Bytes of `n` beyond the caller's buffer are not filled from it.
        std::uint32_t c = n < bufLen ? n : bufLen;
        if (c) std::memcpy(data, d->getDataPtr(), c);
    }

    TlLibPacket packet;
    std::memset(&packet, 0, sizeof packet);
    packet.type = TlLib::kTypeFirmware;
    packet.command = TlLib::kCmdScsi;
    packet.controllerId = ctrlId;
    packet.deviceId = d->getDeviceId();
    packet.dataSize = size;
    packet.dataAddress = low.address();
    int st = processLibCommand(&packet);

    // The drive's status is passed on only when the library call itself succeeded; otherwise the
    // caller sees 0 and must go by the return value.
    d->setScsiStatus(st == 0 ? h->scsiStatus : 0);
    if (h->scsiStatus != 0) {
        const char* text = scsiStatusText(h->scsiStatus);
        if (text)
            std::printf("%s\n", text);
        else
            std::printf("Returned SCSI status for the command : 0x%X (Not Defined)\n", h->scsiStatus);
        std::fflush(stdout);
    }
    if (d->getDataPtr()) {
        // The library may have rewritten dataLength, so its value is capped by the requested
        // length and the caller's buffer: a reply of 96 for n = 252 and a 36-byte buffer copies
        // 36.
        std::uint32_t c = min3(h->dataLength, n, bufLen);
        if (c) std::memcpy(d->getDataPtr(), data, c);
    }
    return st;
}

// Uses sendDcmd like a firmware DCMD, but the returned mailbox stays in the local array, the error
// word isn't set and a read never starts from the caller's bytes.
int TarnlibDp::executeDrvCommand(DriverTdxDPParams* params) {
    std::uint32_t ctrlId = 0;
    if (!libraryId(params, &ctrlId)) return 1;
    std::uint32_t mbox[3] = {params->getmboxW0(), params->getmboxW1(), params->getmboxW2()};
    return sendDcmd(ctrlId, params->getDrDcmd(), static_cast<std::uint32_t>(params->getControlcode()),
                    TdxFlags::direction(params->getflag()), mbox, params->getDataLen(), params->getBufferPtr(),
                    params->getCallerBufferLen());
}

// Null means the status has no text here; sendScsi then prints the number, so 0x05 appears as "0x5
// (Not Defined)".
const char* TarnlibDp::scsiStatusText(std::uint8_t status) {
    switch (status) {
        case 0x02:
            return "Returned SCSI status for the command : Check condition";
        case 0x04:
            return "Returned SCSI status for the command : Condition met";
        case 0x08:
            return "Returned SCSI status for the command : Busy";
        case 0x10:
            return "Returned SCSI status for the command : Intermediate";
        case 0x14:
            return "Returned SCSI status for the command : Intermediate condition met";
        case 0x18:
            return "Returned SCSI status for the command : Reservation conflict";
        case 0x22:
            return "Returned SCSI status for the command : Command terminated";
        case 0x28:
            return "Returned SCSI status for the command : Task set full";
        case 0x30:
            return "Returned SCSI status for the command : ACA active";
        default:
            return nullptr;
    }
}
