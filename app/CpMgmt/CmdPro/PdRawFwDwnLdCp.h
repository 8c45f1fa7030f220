// -PdFwDownload: sends a firmware image to drives or enclosures. For each
// target the controller is told of the download (prepare command, retried
// while another update runs), its readiness is checked, and the image goes
// through the SCSI pass-through: WRITE BUFFER mode 7 in 32 KiB pieces
// (mode 14 pieces and a mode 15 activation for enclosures with
// ForceActivate), WRITE BUFFER mode 5 in one command, or ATA DOWNLOAD
// MICROCODE for SATA drives. The image is opened once, through the no-follow
// opener, and every step reads that one open file: the size announced is
// the size of what is sent, and a file that changes under the download
// ends it with a message before another piece goes out.
#ifndef PDRAWFWDWNLDCP_H
#define PDRAWFWDWNLDCP_H

#include <cstdint>

#include "CommandProcessor.h"
#include "RaidLists.h"
#include "TokenIds.h"

class Controller;
class StableFile;

class PdRawFwDwnLdCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDFWDOWNLOAD};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    static constexpr std::uint32_t kPieceBytes = 32768;
    static constexpr unsigned kMaxPrepareAttempts = 7;
    static constexpr unsigned kBusyPauseSeconds = 30;

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // The pause between busy answers of the prepare command: a sleep of the
    // program. Tests that run the processor in-process put their own.
    typedef void (*PauseFunction)(unsigned seconds);
    static PauseFunction pause_;

    // Largest image the mode's command fields can carry: the 24-bit offset
    // and length of WRITE BUFFER and, in mode 7, the 8-bit count of pieces.
    static std::uint32_t maxImageBytes(int mode, bool forceActivate);
    // Buffer id of a SAS-SATA bridge by the extension of the file's base
    // name; 0, or -1 (printed) for a file that is no bridge firmware.
    static int getBufferId(std::uint8_t* bufferId, const char* file);

private:
    struct Target {
        Controller* controller;
        int displayId;
        std::uint16_t deviceId;
        const char* file;
        bool bridge;
        std::uint8_t interfaceType;
        bool forceActivate;
        // The image, opened by the first prepare of the command and read by
        // every later step.
        StableFile* image;
        // The target is an enclosure (-EncdevId): its device id names it.
        bool enclosure;
    };

    // The download to the target at `enclId`, `slot` failed: message
    // 0x33605 naming the drive, or 0x33603 naming the enclosure.
    static void reportFailed(const Target& t, std::uint16_t enclId, std::uint8_t slot);

    int download(CpController* cpController, const char* file, EnclSlotIdList* targets, bool sasSata, bool isEnclosure,
                 int mode, bool forceActivate);
    // Measures and checks the image, announces it, checks readiness: 0, a
    // firmware status or -1, each failure reported.
    static int prepare(const Target& t, int mode, std::uint16_t enclId, std::uint8_t slot);
    static int getDwldSizeCnt(const Target& t, std::uint32_t* size, std::uint8_t* count, int mode);
    static int preparePDFwDownload(const Target& t, int mode);
    static int isAdpFwReadyForDw(const Target& t);
    // The downloads: 0, the pass-through status, or -1. `*imageFailed` is
    // set (and the failure printed) when the image could not be read as
    // it was announced; nothing more may then be sent for it.
    static int mode7PdFwDownload(const Target& t, bool* imageFailed);
    static int mode5PdFwDownload(const Target& t, bool* imageFailed);
    // Reads `n` image bytes at `offset`; false (printed) when the file is
    // shorter or no longer the one that was opened.
    static bool readImage(const Target& t, std::uint32_t offset, std::uint8_t* buffer, std::uint32_t n);
    static int issueScsiPassthroughCmd(const Target& t, const std::uint8_t* cdb, std::uint8_t cdbLength,
                                       std::uint32_t dataLength, std::uint8_t* data);
    static constexpr std::uint8_t kMaxCdbLength = 16;
    // The command carrying `n` image bytes at `offset`: WRITE BUFFER in
    // `mode` with `bufferId`, or the ATA command for a SATA drive; its length.
    static std::uint8_t imageCdb(const Target& t, std::uint8_t mode, std::uint8_t bufferId, std::uint32_t offset,
                                 std::uint32_t n, std::uint8_t* cdb);
    // The ATA PASS-THROUGH (12) command carrying DOWNLOAD MICROCODE of `n` bytes.
    static void ataDownloadCdb(std::uint8_t* cdb, std::uint32_t n);
};

#endif
