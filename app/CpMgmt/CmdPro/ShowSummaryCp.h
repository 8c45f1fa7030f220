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
#include "_CV_BBU_DESIGN_INFO.h"
#include "_CV_BBU_STATUS.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_DRV_DRIVER_VERSION.h"
#include "_CV_DRV_PCI_INFORMATION.h"
#include "_CV_MFC_DEFAULTS.h"

class Adapter;
class RaidManager;
class ShowSummaryPo;
class SummarySink;

class ShowSummaryCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_SHOWSUMMARY};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    ShowSummaryCp();
    int process(CpController* cpController, ParsedObject* parsedObject) override;
    int ShowSummary(CpController* cpController, ShowSummaryPo* po);

#ifdef BREVANT_SOLARIS
    // The first line of the release file (at most 59 characters) into
    // OSVersion_; empty when the file cannot be read.
    void GetOSVersion();
#endif

private:
    int printSystem(CpController* cpController, SummarySink& out);
    int printBody(CpController* cpController, int displayId, RaidManager* rm, Adapter* adapter, SummarySink& out);

    _CV_CTRL_INFO cvCtrlInfo_;
    _CV_DRV_PCI_INFORMATION pciInfo_;
    _CV_BBU_STATUS mrBbuStatus_;
    _CV_DRV_DRIVER_VERSION drvInfo_;
    _CV_MFC_DEFAULTS mrMfcDef_;
    _CV_BBU_DESIGN_INFO mrBbuDesignInfo_;
    char OSVersion_[200];
#ifdef BREVANT_LINUX
    char driverVersion_[100];
#endif
};

#endif
