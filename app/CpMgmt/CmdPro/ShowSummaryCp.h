// -ShowSummary: one page about the system for each selected adapter, on the
// screen or into the file named with -f: the System section (operating
// system, kernel driver, tool version), the Hardware section (controller
// with an overall verdict, battery, enclosures, drives) and the Storage
// section (logical drives). A report: nothing on the controller changes.
#ifndef SHOWSUMMARYCP_H
#define SHOWSUMMARYCP_H

#include <cstdint>

#include "CommandProcessor.h"
#include "TokenIds.h"
#include "_CV_DRV_DRIVER_VERSION.h"

class Adapter;
class RaidManager;
class ShowSummaryPo;
class SummarySink;
struct ShowSummaryRead;

class ShowSummaryCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_SHOWSUMMARY};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    ShowSummaryCp();
    int process(CpController* cpController, ParsedObject* parsedObject) override;
    int ShowSummary(CpController* cpController, ShowSummaryPo* po);

    // Solaris: the first line of the release file (at most 59 characters)
    // into OSVersion_; empty when the file cannot be read.
    void GetOSVersion();

private:
    // The System block, each host's own (solaris/ and
    // linux/ShowSummarySystem.cpp), ending with the CLI version.
    int printSystem(CpController* cpController, SummarySink& out);
    static void printCliVersion(SummarySink& out);
    // The read step: the controller, battery and the lists (0, or the
    // status that ends the command, its message shown), then the details
    // up to the first that fails.
    static int readLists(CpController* cpController, int displayId, Adapter* adapter, ShowSummaryRead& r);
    static void readDetails(CpController* cpController, RaidManager* rm, Adapter* adapter, ShowSummaryRead& r);
    // The printing steps; each returns 0, or the status of the failed read
    // the page ends at.
    static void printController(const ShowSummaryRead& r, SummarySink& out);
    static void printBattery(const ShowSummaryRead& r, SummarySink& out);
    static int printEnclosures(const ShowSummaryRead& r, int displayId, SummarySink& out);
    static int printDrives(const ShowSummaryRead& r, SummarySink& out);
    static int printStorage(const ShowSummaryRead& r, SummarySink& out);
    // The end of a page that stopped at a failed read: what could not be
    // read, on the screen and in the file, and that the file is incomplete;
    // the read's status.
    static int stopped(int status, int displayId, const ShowSummaryRead& r, const ShowSummaryPo& po, SummarySink& out);

    _CV_DRV_DRIVER_VERSION drvInfo_;
    char OSVersion_[200];
    char driverVersion_[100];  // Linux: the driver's version line
};

#endif
