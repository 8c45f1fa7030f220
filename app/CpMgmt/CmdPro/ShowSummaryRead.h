// What -ShowSummary reads from one adapter before it prints, each read with
// its status. The controller, battery, drive list, enclosure list and
// logical-drive list come first; a failure among them ends the command
// before anything is printed. The enclosures', drives' and logical drives'
// details follow in the order they are printed; reading stops at the first
// that fails, which is kept (with its status) so that the page is printed
// up to that point and ends there. Every block starts all zero.
#ifndef SHOWSUMMARYREAD_H
#define SHOWSUMMARYREAD_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "OstString.h"
#include "_CV_BBU_DESIGN_INFO.h"
#include "_CV_BBU_STATUS.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_DRV_PCI_INFORMATION.h"
#include "_CV_ENCL_LIST.h"
#include "_CV_LD_INFO.h"
#include "_CV_LD_LIST.h"
#include "_CV_MFC_DEFAULTS.h"
#include "_CV_PD_INFO.h"
#include "_CV_PD_LIST.h"
#include "_CV_PD_PROGRESS.h"
#include "_CV_SAS_CONNECTORS.h"

class PhysicalDevice;

struct ShowSummaryRead {
    // An enclosure the RAID model knows, with its inquiry data.
    struct Enclosure {
        const _CV_ENCL_INFO* encl = nullptr;
        _CV_PD_INFO info{};
        int status = 0;
    };
    // A drive of the drive list. Where a read fails, the fields after it
    // are not read.
    struct Drive {
        std::uint16_t deviceId = 0;
        _CV_PD_INFO info{};
        int infoStatus = 0;
        // Null when the RAID model does not know the drive.
        PhysicalDevice* pd = nullptr;
        // The drive is the enclosure's own device: it is not listed.
        bool isEnclosure = false;
        bool inEnclosure = false;
        // In an enclosure: its connector's name, location and the position.
        std::unique_ptr<string> connectorName;
        std::uint8_t location = 0;
        std::uint8_t position = 0;
        // Elsewhere: the controller's connectors.
        _CV_SAS_CONNECTORS connectors{};
        int connectorsStatus = 0;
        _PD_PROGRESS progress{};
    };
    // A logical drive of the list.
    struct Ld {
        unsigned targetId = 0;
        _CV_LD_INFO info{};
        int status = 0;
        unsigned blockSize = 0;
        bool snapshotSupported = false;
    };

    _CV_CTRL_INFO ctrlInfo{};
    _CV_DRV_PCI_INFORMATION pciInfo{};
    _CV_MFC_DEFAULTS mfcDefaults{};
    // Without a battery (the firmware answers "no hardware") its lines are
    // left out.
    bool battery = true;
    _CV_BBU_STATUS bbuStatus{};
    _CV_BBU_DESIGN_INFO bbuDesign{};

    std::vector<std::uint8_t> pdListBuffer;
    std::uint32_t pdCount = 0;
    std::uint32_t pdListCount = 0;
    bool drivesOk = true;

    std::unique_ptr<_CV_ENCL_LIST> enclList;
    std::uint32_t enclCount = 0;
    bool enclosuresOk = true;

    _CV_LD_LIST ldList{};
    std::uint32_t ldCount = 0;
    bool ldsOk = true;

    std::vector<Enclosure> enclosures;
    std::vector<Drive> drives;
    std::vector<Ld> lds;
    // What could not be read where the page ends ("the drive list"), as
    // its last line names it; empty when that read's own message says so.
    std::string unread;
};

#endif
