// What -AdpAlILog reads about the host's driver and the controller before
// the report starts, each read with its status (0 when it was read; a
// block that was not read is all zero). The drive, logical-drive and event
// sections' reads are AdpAlIInLogDriveRead, AdpAlIInLogLdRead and
// AdpAlIInLogEventRead.
#ifndef ADPALIINLOGREAD_H
#define ADPALIINLOGREAD_H

#include <cstdint>
#include <string>
#include <vector>

#include "_CV_BBU_DESIGN_INFO.h"
#include "_CV_BBU_STATUS.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_DRV_DRIVER_VERSION.h"
#include "_CV_DRV_PCI_INFORMATION.h"
#include "_CV_TIME_STAMP.h"

struct AdpAlIInLogRead {
    // The driver's answers (the Solaris build asks for them; the Linux
    // build sends no driver command and leaves them unread).
    _CV_DRV_DRIVER_VERSION drvInfo{};
    int drvInfoStatus = -1;
    _CV_DRV_PCI_INFORMATION pciInfo{};
    int pciInfoStatus = -1;
    _CV_BBU_STATUS bbuStatus{};
    int bbuStatusStatus = 0;
    _CV_CTRL_INFO ctrlInfo{};
    int ctrlInfoStatus = 0;
    // A time that cannot be read shows as not set.
    _CV_TIME_STAMP ctrlTime{};
    int ctrlTimeStatus = 0;
    _CV_BBU_DESIGN_INFO bbuDesign{};
    int bbuDesignStatus = 0;

    // The terminal log's chunks, read after every section; a read that
    // failed ends them.
    std::vector<std::string> termLog;
    bool termLogReadFailed = false;

    // 0 when both driver commands succeeded, 1 otherwise: it selects the
    // lines that need the driver's answers.
    std::uint8_t drvCmdSupport() const { return drvInfoStatus == 0 && pciInfoStatus == 0 ? 0 : 1; }
};

#endif
