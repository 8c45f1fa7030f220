/*
 * Sends a firmware image file to drives or enclosures through SCSI pass-through commands. For one
 * target after another, download checks the drive, prepare announces size and command count to the
 * controller, and the image then goes in pieces (mode 7) or as one command (mode 5). If the pieces
 * fail, the whole image may follow after a new announcement. One opened image is shared by all
 * targets of a run, and the announcement must come first, because it opens and measures the file
 * that the send methods read.
 */
#include "PdRawFwDwnLdCp.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "Adapter.h"
#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "DcdbTdxDpParams.h"
#include "EnclSlotId.h"
#include "FwCalls.h"
#include "ListedDrive.h"
#include "PdFwDownloadParser.h"
#include "PdFwDownloadPo.h"
#include "Pause.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "StableFile.h"
#include "TdxDataProvider.h"
#include "TdxCmdOp.h"
#include "VxUtil.h"
#include "_CV_CTRL_INFO.h"

static CpRegistration<PdRawFwDwnLdCp> gPdRawFwDwnLdCpReg;

namespace {

constexpr std::uint8_t kWriteBuffer = 0x3B;
constexpr std::uint8_t kModeDownloadSave = 0x05;
constexpr std::uint8_t kModeOffsetsSaveActivate = 0x07;
constexpr std::uint8_t kModeOffsetsDeferred = 0x0E;
constexpr std::uint8_t kModeActivateDeferred = 0x0F;
constexpr std::uint8_t kSataInterface = 3;
constexpr std::uint8_t kToDevice = 1;
constexpr std::uint8_t kSenseLength = 32;
constexpr std::uint8_t kScsiGood = 0x00;
// The length field of the download command has three bytes, which limits an image sent in one
// command to 0xFFFFFF bytes.
constexpr std::uint32_t kMax24Bit = 0xFFFFFF;
// The command count is kept in one byte, so a download has at most 255 commands.
constexpr unsigned kMaxPieceCommands = 255;

// Of these statuses only kStatWrongState is tried again; the others end the preparation with a
// text of their own.
enum : int {
    kStatInvalidCmd = 1,
    kStatInvalidParameter = 3,
    kStatDeviceNotFound = 12,
    kStatMemoryNotAvailable = 32,
    kStatWrongState = 50,
    kStatMultiplePdsInArray = 64,
};

// The format must hold exactly one %s, for the file name. A line longer than the buffer is cut,
// not overrun.
void printFileMessage(const char* format, const char* file) {
    char line[512];
    std::snprintf(line, sizeof line, format, file);
    PRINT_MESSAGE(0x1, line);
}

// Stores the low 24 bits with the highest byte first: 0x018000 becomes 01 80 00. Higher bits are
// dropped, so callers keep the value within kMax24Bit.
void put24(std::uint8_t* at, std::uint32_t v) {
    at[0] = static_cast<std::uint8_t>(v >> 16);
    at[1] = static_cast<std::uint8_t>(v >> 8);
    at[2] = static_cast<std::uint8_t>(v);
}

}  // namespace

// The wait goes through a pointer shared by the whole class, so another function can take the
// place of waitSeconds.
PdRawFwDwnLdCp::PauseFunction PdRawFwDwnLdCp::pause_ = &waitSeconds;

// A forced activation needs a command of its own, which leaves 254 of the 255 for pieces. Mode 5
// is bound by the length field instead.
std::uint32_t PdRawFwDwnLdCp::maxImageBytes(int mode, bool forceActivate) {
    if (mode == 5) {
        return kMax24Bit;
    }
    const std::uint32_t pieces = kMaxPieceCommands - (forceActivate ? 1u : 0u);
    return pieces * kPieceBytes;
}

int PdRawFwDwnLdCp::getBufferId(std::uint8_t* bufferId, const char* file) {
    struct Kind {
        const char* lower;
        const char* upper;
        std::uint8_t id;
    };
    static const Kind kKinds[] = {
        {".dfw", ".DFW", 0x01}, {".dab", ".DAB", 0xEF}, {".dao", ".DAO", 0x03}, {".dpk", ".DPK", 0x0A}};
    const string extension = PdFwDownloadParser::fileExtension(file);
    // An extension matches in all lower or all upper case, so ".dfw" and ".DFW" are accepted and
    // ".Dfw" is refused. On a refusal the caller's buffer id is left as it was.
    for (const Kind& k : kKinds) {
        if (std::strcmp(extension.c_str(), k.lower) == 0 || std::strcmp(extension.c_str(), k.upper) == 0) {
            *bufferId = k.id;
            return 0;
        }
    }
    PRINT_MESSAGE(0x1, "Invalid firmware type for Kestrin device -- valid Kestrin firmware required\n");
    return -1;
}

bool PdRawFwDwnLdCp::readImage(const Target& t, std::uint32_t offset, std::uint8_t* buffer, std::uint32_t n) {
    // A read can fail because of the file system or because the file is no longer the one
    // measured; unchanged() decides which of the two the user is told.
    if (t.image->read(offset, buffer, n)) {
        return true;
    }
    printFileMessage(t.image->unchanged() ? "ERROR: Failed to read file %s.\n"
                                          : "ERROR: The firmware image %s changed during the download.\n",
                     t.file);
    return false;
}

// The size and the number of commands of the download. The image is opened
// by the first prepare of the command and must be a regular file, not
// empty, within what the mode's fields carry, and readable to its end as it
// was measured.
int PdRawFwDwnLdCp::getDwldSizeCnt(const Target& t, std::uint32_t* size, std::uint8_t* count, int mode) {
    // A later target, or the second announcement of a fallback, finds the image open and skips
    // this step. The size checks below still run, because the limit depends on the mode.
    if (!t.image->isOpen()) {
        switch (t.image->open(t.file)) {
            case StableFile::kOpened:
                break;
            case StableFile::kNotRegular:
                printFileMessage("ERROR: The firmware image %s is not a regular file.\n", t.file);
                return -1;
            default:
                PRINT_MESSAGE(0x30009, t.file);
                return -1;
        }
    }
    const std::uint64_t length = t.image->size();
    if (length == 0) {
        printFileMessage("ERROR: The firmware image %s is empty.\n", t.file);
        return -1;
    }
    if (length > maxImageBytes(mode, t.forceActivate)) {
        printFileMessage("ERROR: The firmware image %s is too large for the download.\n", t.file);
        return -1;
    }
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[kPieceBytes]);
    if (!buffer) {
        PRINT_MESSAGE(0x14, "the firmware image");
        return -1;
    }
    *size = static_cast<std::uint32_t>(length);
    // This pass throws the data away. It finds an unreadable image before the controller is told
    // of a download. The last round takes just the remainder, so nothing is asked for beyond the
    // end.
    for (std::uint32_t offset = 0; offset < *size; offset += kPieceBytes) {
        const std::uint32_t n = *size - offset < kPieceBytes ? *size - offset : kPieceBytes;
        if (!readImage(t, offset, buffer.get(), n)) {
            return -1;
        }
    }
    // The piece count is rounded up: two and a half pieces make 3 commands, or 4 with the forced
    // activation.
    if (mode == 5) {
        *count = 1;
    } else {
        *count = static_cast<std::uint8_t>((*size + kPieceBytes - 1) / kPieceBytes + (t.forceActivate ? 1 : 0));
    }
    return 0;
}

// Announces the download and waits while the controller is busy with another one. Success, a
// refusal and an unknown status leave the loop at once; a busy status repeats it until
// kMaxPrepareAttempts is reached. A known refusal is returned as the controller gave it, an
// unknown one as -1.
int PdRawFwDwnLdCp::preparePDFwDownload(const Target& t, int mode) {
    _CV_PD_FW_DOWNLOAD_PARAMS params;
    std::uint32_t size = 0;
    std::uint8_t count = 0;
    if (getDwldSizeCnt(t, &size, &count, mode) != 0) {
        return -1;
    }
    int status = 0;
    unsigned busy = 0;
    do {
        std::memset(&params, 0, sizeof params);
        params.cdbCount = count;
        params.imageSize = size;
        if (TdxDataProvider::getInstance(0xFF) == nullptr) {
            PRINT_MESSAGE(0x36016, t.displayId);
            return -1;
        }
        status = fw::write<FwCmd::kCtrlPreparePdFwDownload>(t.controller, params, {t.deviceId});
        const char* refusal = nullptr;
        switch (status) {
            case 0:
                break;
            case kStatWrongState:
                ++busy;
                PRINT_MESSAGE(0x1, "\nMicroCode Update is already in progress. Please wait...");
                // There is no pause after the last attempt, since nothing follows it but the final
                // message.
                if (busy < kMaxPrepareAttempts) {
                    pause_(kBusyPauseSeconds);
                }
                break;
            case kStatDeviceNotFound:
                refusal = "\ninvalid device ID\n";
                break;
            case kStatInvalidCmd:
                refusal = "\nFw doesnt support microcode update to multiple PDs\n";
                break;
            case kStatInvalidParameter:
                refusal = "\nOne or more input Parameters is invalid\n";
                break;
            case kStatMultiplePdsInArray:
                refusal = "\nOnly one PD can be updated within an array, at one time\n";
                break;
            case kStatMemoryNotAvailable:
                refusal = "\nFW can't allocate sufficient memory - try again later\n";
                break;
            default:
                PRINT_MESSAGE(0x1, "\nExecution of CV_DCMD_CTRL_PD_FW_DOWNLOAD_PREPARE command failed\n ");
                return -1;
        }
        if (refusal != nullptr) {
            PRINT_MESSAGE(0x1, refusal);
            return status;
        }
    } while (status == kStatWrongState && busy < kMaxPrepareAttempts);
    if (status == kStatWrongState) {
        PRINT_MESSAGE(0x1, "\nMicroCode Update is already in progress. try again later");
    }
    PRINT_MESSAGE(0x2);
    return status;
}

// Only the status of this query counts: the controller information is read to see that the
// firmware answers, and is then discarded.
int PdRawFwDwnLdCp::isAdpFwReadyForDw(const Target& t) {
    if (TdxDataProvider::getInstance(0xFF) == nullptr) {
        PRINT_MESSAGE(0x36016, t.displayId);
        return -1;
    }
    std::unique_ptr<_CV_CTRL_INFO> info(new (std::nothrow) _CV_CTRL_INFO());
    if (!info) {
        PRINT_MESSAGE(0x14, "Controller information");
        return -1;
    }
    const int status = fw::read<FwCmd::kCtrlGetInfo>(t.controller, *info);
    if (status != 0) {
        PRINT_MESSAGE(0x36017, t.displayId, "Get Controller Info command failed");
    }
    return status;
}

int PdRawFwDwnLdCp::prepare(const Target& t, int mode, std::uint16_t enclId, std::uint8_t slot) {
    int status = preparePDFwDownload(t, mode);
    // The target is named here just for a failed announcement; a failed readiness check has
    // already printed its own message.
    if (status != 0) {
        reportFailed(t, enclId, slot);
        return status;
    }
    return isAdpFwReadyForDw(t);
}

// The length travels as a count of 512-byte blocks, low byte first. For 1 MiB that is 2048 blocks,
// or 0x800, so byte 4 gets 0x00 and byte 5 gets 0x08.
void PdRawFwDwnLdCp::ataDownloadCdb(std::uint8_t* cdb, std::uint32_t n) {
    const std::uint32_t blocks = n / 512;
    const std::uint8_t ata[12] = {0xA1,
                                  0x0A,
                                  0x06,
                                  0x07,
                                  static_cast<std::uint8_t>(blocks & 0xFF),
                                  static_cast<std::uint8_t>((blocks >> 8) & 0xFF),
                                  0,
                                  0,
                                  0xA0,
                                  0x92,
                                  0,
                                  0};
    std::memcpy(cdb, ata, sizeof ata);
}

int PdRawFwDwnLdCp::issueScsiPassthroughCmd(const Target& t, const std::uint8_t* cdb, std::uint8_t cdbLength,
                                            std::uint32_t dataLength, std::uint8_t* data) {
    if (TdxDataProvider::getInstance(0xFF) == nullptr) {
        PRINT_MESSAGE(0x36016, t.displayId);
        return -1;
    }
    // Bytes 6 to 8 are read whatever the command, so the caller's block must have at least nine
    // bytes, even for an activation without data.
    std::printf("Flashing firmware image size 0x%x (0x%x 0x%x 0x%x). Please wait...\n", dataLength, cdb[6], cdb[7],
                cdb[8]);
    // The parameters are given the address of this local buffer, so it has to live until execute
    // has returned.
    std::uint8_t sense[kSenseLength] = {};
    // The full device id: the transport refuses one its frame cannot carry
    // rather than address another device.
    DcdbTdxDpParams params(TDX_CMD_OP_PD_SCSI, t.deviceId, 0, cdbLength, cdb, dataLength, data, kToDevice, kSenseLength,
                           sense, 0, 0);
    const int status = t.controller->execute(&params);
    // The controller carried the command, but the device refused it (a
    // CHECK CONDITION: an image it does not take, a piece out of order):
    // the download failed.
    if (status == 0 && params.getScsiStatus() != kScsiGood) {
        return -1;
    }
    return status;
}

// Builds the command for one stretch of the image and returns its length, which the caller must
// pass on with it. The buffer must hold kMaxCdbLength bytes, as all of it is cleared first; the
// bytes not set afterwards therefore go out as zero.
std::uint8_t PdRawFwDwnLdCp::imageCdb(const Target& t, std::uint8_t mode, std::uint8_t bufferId, std::uint32_t offset,
                                      std::uint32_t n, std::uint8_t* cdb) {
    std::memset(cdb, 0, kMaxCdbLength);
    if (t.interfaceType == kSataInterface) {
        ataDownloadCdb(cdb, n);
        return 12;
    }
    cdb[0] = kWriteBuffer;
    cdb[1] = mode;
    cdb[2] = bufferId;
    put24(cdb + 3, offset);
    put24(cdb + 6, n);
    return mode == kModeDownloadSave ? 16 : 10;
}

int PdRawFwDwnLdCp::mode7PdFwDownload(const Target& t, bool* imageFailed) {
    // The size is the one the prepare announced and checked.
    const std::uint32_t size = static_cast<std::uint32_t>(t.image->size());
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[kPieceBytes]);
    if (!buffer) {
        PRINT_MESSAGE(0x14, "the firmware image");
        return -1;
    }
    std::uint8_t bufferId = 0;
    // A drive behind a bridge takes its buffer id from the file extension. For other targets the
    // id stays 0.
    if (t.bridge && t.interfaceType != kSataInterface && getBufferId(&bufferId, t.file) != 0) {
        return -1;
    }
    // With a forced activation the pieces are only stored, and a separate command after the last
    // one puts them into use. Otherwise the mode itself covers saving and activating.
    const std::uint8_t mode = t.forceActivate ? kModeOffsetsDeferred : kModeOffsetsSaveActivate;
    for (std::uint32_t offset = 0; offset < size;) {
        // An image of two and a half pieces gives two full pieces and one half, at offsets 0, 1
        // and 2 times kPieceBytes.
        const std::uint32_t piece = size - offset < kPieceBytes ? size - offset : kPieceBytes;
        std::memset(buffer.get(), 0, kPieceBytes);
        // Each piece is read, and the file found unchanged, before it goes.
        if (!readImage(t, offset, buffer.get(), piece)) {
            *imageFailed = true;
            return -1;
        }
        std::uint8_t cdb[kMaxCdbLength];
        const std::uint8_t cdbLength = imageCdb(t, mode, t.forceActivate ? 0 : bufferId, offset, piece, cdb);
        const int status = issueScsiPassthroughCmd(t, cdb, cdbLength, piece, buffer.get());
        // The first piece refused ends the sending, so no activation follows an incomplete image.
        // imageFailed stays false here, which lets download try the whole image instead.
        if (status != 0) {
            return status;
        }
        offset += piece;
    }
    if (t.forceActivate && t.interfaceType != kSataInterface) {
        // The bytes not listed are zero, so this command carries no offset and no length, in line
        // with the null data pointer.
        const std::uint8_t activate[10] = {kWriteBuffer, kModeActivateDeferred};
        return issueScsiPassthroughCmd(t, activate, sizeof activate, 0, nullptr);
    }
    return 0;
}

// Holds the complete image in memory and sends it as one command at offset 0. The preparation for
// mode 5 must have passed, as it keeps the size within the 24-bit length field.
int PdRawFwDwnLdCp::mode5PdFwDownload(const Target& t, bool* imageFailed) {
    const std::uint32_t size = static_cast<std::uint32_t>(t.image->size());
    std::unique_ptr<std::uint8_t[]> image(new (std::nothrow) std::uint8_t[size > 0 ? size : 1]());
    if (!image) {
        PRINT_MESSAGE(0x14, "the firmware image");
        return -1;
    }
    if (!readImage(t, 0, image.get(), size)) {
        *imageFailed = true;
        return -1;
    }
    std::uint8_t cdb[kMaxCdbLength];
    const std::uint8_t cdbLength = imageCdb(t, kModeDownloadSave, 0, 0, size, cdb);
    return issueScsiPassthroughCmd(t, cdb, cdbLength, size, image.get());
}

// A null or empty target list ends with 0. A drive that is not found is passed over and turns the
// final result into -1, while other failures end the run at once and leave the later targets
// untouched.
int PdRawFwDwnLdCp::download(CpController* cpController, const char* file, EnclSlotIdList* targets, bool sasSata,
                             bool isEnclosure, int mode, bool forceActivate) {
    Controller* controller = cpController->getController();
    CpOpening opening(cpController, nullptr);
    const int displayId = opening.displayId();
    if (opening.open(CpOpening::kInitIgnored) != 0) {
        return -1;
    }
    RaidManager* rm = opening.getRaidManager();
    StableFile image;
    bool skipped = false;
    for (unsigned i = 0; targets != nullptr && i < targets->getCount(); ++i) {
        EnclSlotId* entry = targets->get(static_cast<unsigned char>(i));
        if (entry == nullptr) {
            continue;
        }
        U16 enclId = entry->getEnclId();
        const U8 slot = entry->getSlotNumber();
        // The enclosure id first stands in as the device id. That is what an enclosure download
        // uses; for a drive it is replaced below by the id read from the drive.
        Target t{controller, displayId, enclId, file, false, 0, forceActivate, &image, isEnclosure};
        int targetMode = mode;
        if (isEnclosure) {
            targetMode = 7;
        } else {
            PhysicalDevice* pd = nullptr;
            int status = ListedDrive::look(*this, cpController, rm, enclId, slot, &enclId, &pd);
            if (status != 0) {
                return status;
            }
            if (pd == nullptr) {
                // The other drives are still flashed; the run fails at the
                // end, so that a drive left out does not pass unnoticed.
                PRINT_MESSAGE(0x33005, displayId, getEnclIdStr(enclId), slot);
                skipped = true;
                continue;
            }
            // Each read that fails says what could not be read.
            status = pd->getDeviceId(&t.deviceId);
            if (status != 0) {
                PRINT_MESSAGE(0x33006, displayId, getEnclIdStr(enclId), slot);
                return status;
            }
            if (sasSata) {
                U8 bridge = 0;
                status = pd->isSatBridgeExists(&bridge);
                if (status != 0) {
                    PRINT_MESSAGE(0x33006, displayId, getEnclIdStr(enclId), slot);
                    return status;
                }
                if (bridge == 0) {
                    PRINT_MESSAGE(0x33409, displayId, getEnclIdStr(enclId), slot);
                    return -1;
                }
                t.bridge = true;
                targetMode = 7;
                std::uint8_t bufferId = 0;
                // The id itself is not kept. The call refuses a wrong file extension before
                // anything is announced to the controller.
                if (getBufferId(&bufferId, file) != 0) {
                    return -1;
                }
            }
            // Starting from true means that the drive is flashed only if the query clears the
            // flag.
            bool notAllowed = true;
            status = pd->isPdFwDownloadNotAllowed(&notAllowed);
            if (status != 0) {
                PRINT_MESSAGE(0x378C0, displayId, getEnclIdStr(enclId), slot);
                return status;
            }
            if (notAllowed) {
                PRINT_MESSAGE(0x33602, getEnclIdStr(enclId), slot, displayId);
                return -1;
            }
            pd->getDeviceInterface(&t.interfaceType);
        }
        int status = prepare(t, targetMode, enclId, slot);
        if (status != 0) {
            return status;
        }
        bool imageFailed = false;
        if (targetMode == 7) {
            status = mode7PdFwDownload(t, &imageFailed);
        }
        // Mode 5 comes here directly, already announced. Mode 7 comes here only after a failure.
        // An unreadable image is not tried again, since the second way would read the same file,
        // and a download with forced activation has no fallback.
        if ((targetMode == 5 || status != 0) && !forceActivate && !imageFailed) {
            // The failed segmented download is announced anew as one
            // command before the whole image goes again.
            if (targetMode == 7) {
                PRINT_MESSAGE(0x1, "\nThe download in pieces failed; the whole image follows in one command.\n");
                // The count announced before was for pieces. This one announces a single command
                // and applies the size limit of mode 5, so an image above 0xFFFFFF bytes stops
                // here.
                status = prepare(t, 5, enclId, slot);
                if (status != 0) {
                    return status;
                }
            }
            status = mode5PdFwDownload(t, &imageFailed);
        }
        if (imageFailed || status != 0) {
            // The image was not read whole, or the device did not take it.
            reportFailed(t, enclId, slot);
            return status != 0 ? status : -1;
        }
    }
    return skipped ? -1 : 0;
}

// An enclosure is named by its device id, as it has no slot to show; a drive is named by enclosure
// and slot.
void PdRawFwDwnLdCp::reportFailed(const Target& t, std::uint16_t enclId, std::uint8_t slot) {
    if (t.enclosure) {
        PRINT_MESSAGE(0x33603, static_cast<int>(t.deviceId), t.displayId);
    } else {
        PRINT_MESSAGE(0x33605, getEnclIdStr(enclId), slot, t.displayId);
    }
}

int PdRawFwDwnLdCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    PdFwDownloadPo* po = opening.parsedObject<PdFwDownloadPo>("PdFwDownloadPo *");
    if (po == nullptr || opening.controller() == nullptr) return -1;
    // The local copy keeps the name alive for the whole download, which holds just the character
    // pointer.
    const string file = po->getFileName();
    return download(cpController, file.c_str(), po->getEnclSlotIdList(), po->getsasSataOption(), po->isEnclosure(),
                    po->getModeOption(), po->getForceActivateOption());
}
