// Controller data over the firmware: private copies of the controller
// information, properties, BIOS data and manufacturing defaults, each read
// with one command the first time an operation needs it and kept for the rest
// of the run; the properties and BIOS data are written back whole, once, by
// the end of their update bracket when a setter changed them.
#ifndef ADAPTERDATATDX_H
#define ADAPTERDATATDX_H

#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>

#include "AdapterData.h"
#include "AdapterOps.h"
#include "RaidOpForms.h"
#include "FwCommands.h"
#include "_CV_BIOS_DATA.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_CTRL_PROP.h"
#include "_CV_CC_SCHEDULE_PROPERTIES.h"
#include "_CV_MFC_DEFAULTS.h"
#include "_CV_PR_PROPERTIES.h"
#include "_CV_SAS_CONNECTORS.h"
#include "_CV_SAS_MUX_LIST.h"
#include "_CV_SAS_PHY_CONNECTIONS.h"
#include "_EVT_LOG_INFO.h"

struct _CMI2_CONFIG_PAGE_HEADER;
struct _CV_CC_SCHEDULE_STATUS;
struct _CV_PR_STATUS;

class AdapterDataTdx : public AdapterData {
public:
    // The firmware interface level this program is built for.
    static constexpr std::uint16_t kAppInterfaceLevel = 0;

    AdapterDataTdx(Controller* controller, RaidElementId* id);
    ~AdapterDataTdx() override;

    string toString() override;
    // Each operation of AdapterOps.h (defined in the AdapterDataTdx sources).
    BREVANT_ADAPTER_OPS(BREVANT_RAID_OP_OVERRIDE)
    // Loaders: 0, or the status of the read (nothing is kept after a failure).
    int getCtlrInfo();
    // getCtlrInfo for a value that decides what is written: -1 also for a
    // record that is no controller's (_CV_CTRL_INFO::looksSent), which is
    // then not kept.
    int getSentCtlrInfo();
    int getCvCtlrProp();
    int getBIOSData();
    int getMFCdata();
    int getConfigAllowedOps();
    // Blocks whose fields the patrol-read, schedule and connector operations
    // read.
    int getPrProperties();
    int getCcScProperties();
    int getMuxInfo();
    int getConnectors();
    int getAllPhyConnections();

    static constexpr std::uint32_t kPrPropertiesLength = FwCmd::lengthOf(FwCmd::kCtrlGetPrProp);
    static constexpr std::uint32_t kCcSchedulePropertiesLength = FwCmd::lengthOf(FwCmd::kCtrlGetCcSchedProp);
    static constexpr std::uint32_t kMuxListLength = FwCmd::lengthOf(FwCmd::kSasGetMuxInfo);
    static constexpr std::uint32_t kConnectorsLength = FwCmd::lengthOf(FwCmd::kSasGetConnectors);
    static constexpr std::uint32_t kPhyConnectionsLength = FwCmd::lengthOf(FwCmd::kSasGetPhyConnections);

private:
    int doesFWSupportCfgValidation(bool* supported);
    // Whether the firmware allows the configuration operation of that bit of
    // the allowed-operations word (always, when it does not validate them).
    int isConfigOpAllowed(unsigned bit, bool* allowed);
    // Names the boot device in the cached BIOS data (0xFFFF: none) and marks
    // the block changed.
    int setBootTarget(std::uint16_t targetId, bool isPd);

    // The controller's blocks, each read on first use and owned here.
    std::unique_ptr<_CV_CTRL_PROP> cvCtrlPropPtr_;
    void* cvEventLogInfoPtr_;
    std::unique_ptr<_CV_BIOS_DATA> cvBiosDataPtr_;
    std::unique_ptr<_CV_CTRL_INFO> cvCtrlInfoPtr_;
    std::unique_ptr<_CV_MFC_DEFAULTS> cvMFCDefPtr_;
    std::unique_ptr<_CV_PR_PROPERTIES> cvPrProp_;
    std::uint32_t cvCfgAllowedOps_;
    std::unique_ptr<_CV_SAS_MUX_LIST> cvMuxListPtr_;
    std::unique_ptr<_CV_SAS_CONNECTORS> cvConnectorsPtr_;
    std::unique_ptr<_CV_CC_SCHEDULE_PROPERTIES> cvCcScProp_;
    std::unique_ptr<_CV_SAS_PHY_CONNECTIONS> cvPhy_;
    bool cvAdpPropertiesChanged_;
    bool cvMuxPropertiesChanged_;
    bool cvBIOSDataChanged_;

    // Property, information and direct-command rows (AdapterDataTdxOps.cpp).
public:
    // getalarmState's answer for a controller without an alarm.
    static constexpr std::uint8_t kAlarmMissing = 3;

private:
    // One value of the cached properties or controller information, handed
    // out after the block loaded (its load status otherwise).
    template <class Out, class Field>
    int fromProp(Out* out, Field field);
    template <class Out>
    int propBit(Out* out, unsigned bit);
    template <class Out, class Field>
    int fromInfo(Out* out, Field field);
    // An event-capture mask action; -1 when the firmware did not apply it.
    int sendAecMask(std::uint32_t action, U32 mask, U8 which);

    // Connectors, PHYs and SAS configuration pages (AdapterDataTdxSas.cpp).
public:
    // The four-byte header of a configuration page.
    int getConfigPageHeader(U32 pageType, U32 extPageType, U32 pageNumber, U32 pageAddress,
                            _CMI2_CONFIG_PAGE_HEADER* header);

private:
    // SAS PHY page 1 of one PHY in the CMI or the CMI2 form.
    int readPhyPage1(U32 phy, bool cmi2, void* page);

    // Event log, firmware time and schedules (AdapterDataTdxSchedules.cpp).
public:
    // The local-time epoch of firmware time words, and the zone's DST offset
    // in seconds (0 without DST).
    static std::time_t y2kTime();
    static long getdstInSec();
    // The local calendar time of a firmware time word (which counts local
    // time without daylight saving): 0, or -1 when it cannot be converted.
    static int firmwareLocalTime(std::uint32_t word, std::tm* out);
    int getPrStatus(_CV_PR_STATUS* status);
    int getCcScStatus(_CV_CC_SCHEDULE_STATUS* status);
    // Writes the cached schedule; 1 when none is cached.
    int setCcScProperties();

private:
    static void toFirmwareTime(const std::tm* start, std::uint32_t* word);
    template <class Change>
    int writePr(Change change);
    template <class Change>
    int writeCcSchedule(Change change);
    template <class Out, class Field>
    int fromCcSchedule(Out* out, Field field);
    template <class Out, class Field>
    int fromCcStatus(Out* out, Field field);
    std::unique_ptr<_EVT_LOG_INFO> eventLogInfo_;

    // Drive-security keys (AdapterDataTdxKeys.cpp).
private:
    // A key block of the escrow form with the key (none: all zero).
    template <std::uint32_t Opcode>
    int sendKeyFromEscrow(std::uint32_t w0, const string* securityKey);
    template <std::uint32_t Opcode>
    int readKeyText(std::uint32_t w0, string& text);
};

#endif
