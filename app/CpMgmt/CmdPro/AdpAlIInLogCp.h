// -AdpAlILog: one plain-text report per adapter for troubleshooting: the
// host and its driver, the controller (information, properties, battery),
// every physical drive with its defect-list counts, every logical drive
// with its spans and space, the event log, the firmware's terminal log
// ("Online History") and the date once more. Everything goes through the
// print layer (screen, output log, paging).
//
// The report reads first and prints after: the head's reads, then each
// section's read step in the report's order (a read that fails ends the
// walk) and the terminal log's chunks, then the printing steps, which show
// what was read and stop where the reads stopped (naming what could not
// be read).
//
// The sections: AdpAlIInLogCp.cpp (the frame and the host lines),
// AdpAlIInLogController.cpp, AdpAlIInLogDrives.cpp, AdpAlIInLogLds.cpp and
// AdpAlIInLogEvents.cpp.
#ifndef ADPALIINLOGCP_H
#define ADPALIINLOGCP_H

#include <cstdint>
#include <string>

#include "AdpAlIInLogDriveRead.h"
#include "AdpAlIInLogEventRead.h"
#include "AdpAlIInLogLdRead.h"
#include "AdpAlIInLogRead.h"
#include "CommandProcessor.h"
#include "TokenIds.h"

class RaidManager;

class AdpAlIInLogCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPALILOG};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    AdpAlIInLogCp();

    int process(CpController* cpController, ParsedObject* parsedObject) override;
    // With -aALL the healthy adapters still get their reports after one
    // failed.
    bool runsOtherAdaptersAfterFailure() const override { return true; }

    // The report from what was read: 0, or the first non-zero section
    // result (which ends it).
    int print(std::uint8_t displayId);

    // The controller section, from what process read; cannot fail.
    void printControllerSection();

    // Text forms, shared with the tests.
    // An event time stamp: "yy-mm-dd,hh:mm:ss " or, for a stamp counted from
    // the controller's start (top byte 0xFF), "days:hours:minutes ".
    static int InterpretTimeFormat(std::uint32_t stamp, char* text, std::size_t size);
    static int isLeap(int year);
    // The RAID-level words of the controller's RAID-level bits.
    static std::string raidLevelText(std::uint32_t raidLevels);
    // The OEM model name of a PCI sub-vendor word, or null.
    static const char* oemModelName(std::uint16_t subVendorId);
    // MB of `blocks` blocks of `blockSize` bytes (0 means 512).
    static std::uint64_t sizeInMb(std::uint64_t blocks, std::uint16_t blockSize);
    // The redundant blocks of a logical drive of `prl` whose spans of
    // `numDrives` drives hold `size` blocks together (0 when the geometry
    // gives none).
    static std::uint64_t redundantBlocks(std::uint8_t prl, std::uint64_t size, std::uint8_t numDrives);

    // The PCI vendor id whose controllers open their report with the OEM
    // banner.
    static constexpr std::uint16_t kOemBannerVendorId = 0xEC5E;

private:
    // The host's lines of the report's head and its closing date, each
    // host's own (solaris/ and linux/AdpAlIInLogHost.cpp).
    void printHostLines();
    void printClosingDate();
    void GetOSVersion();
    void printControllerDate();
    // The block size of a logical drive's first drive; 0 when it has none.
    std::uint16_t ldBlockSize(std::uint8_t targetId);

    // The read step: the driver's answers, the battery, the controller,
    // its clock and the battery's design, in the firmware's order. 0, or
    // the status that ends the command (its message shown).
    int read(CpController* cpController, int displayId);
    // The host's own reads, before the controller's: the driver's version
    // and PCI blocks on Solaris, nothing on Linux (its host lines come from
    // the host itself).
    void readHost(CpController* cpController);

    // Each section reads, in the report's order, before anything is
    // printed (0, or the status that ends the report), then prints what it
    // read (0, or that status, with endedAt_ naming what failed).
    int readDrives(CpController* cpController);
    int printDrives(int displayId);
    int readLds(CpController* cpController);
    int printLds();
    // The drives of the arrays that hold a logical drive, from a fresh
    // snapshot of the configuration.
    int readMembers(std::uint8_t targetId, AdpAlIInLogLdRead::Members* members);
    int readEvents();
    int printEvents(int displayId);

    RaidManager* rmPtr = nullptr;
    AdpAlIInLogRead read_;
    AdpAlIInLogDriveRead drives_;
    AdpAlIInLogLdRead lds_;
    AdpAlIInLogEventRead events_;
    // What a section could not read when it ended the report, as the
    // report's last line names it.
    std::string endedAt_;
};

#endif
