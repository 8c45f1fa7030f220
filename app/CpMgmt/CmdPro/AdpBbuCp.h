// -AdpBbuCmd: the battery backup unit of each selected adapter. Shows its
// status, capacity, design, properties and battery modes, sets properties
// from a file, starts and schedules learn cycles, and sends the
// manufacturing sleep and seal and the gas-gauge EEPROM read.
//
// One handler per sub-option (AdpBbuCpStatus.cpp, AdpBbuCpCapacity.cpp,
// AdpBbuCpProperties.cpp, AdpBbuCpLearn.cpp). Every failed firmware command
// a handler sends is reported alike: one application-log entry with the
// opcode and the status, and "Adapter N: <what failed>".
#ifndef ADPBBUCP_H
#define ADPBBUCP_H

#include <cstdint>
#include <vector>

#include "CommandProcessor.h"
#include "TokenIds.h"
#include "_CV_BBU_DESIGN_INFO.h"
#include "_CV_BBU_MODE_LIST.h"
#include "_CV_BBU_PROPERTIES.h"
#include "_CV_BBU_STATUS.h"
#include "_CV_BBU_CAPACITY_INFO.h"
#include "_CV_MFC_MFG_2.h"

class AdpBbuPo;
class CpOpening;

class AdpBbuCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPBBUCMD};
    static constexpr unsigned short kControllerTypes[] = {0};
    // The learn cycle, the properties file, the manufacturing commands and
    // a schedule set or disabled change the controller; the displays do not.
    static bool changesController(const ParsedObject& po);

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // The battery type of the status record: 0, or the read's status
    // (nothing printed, `*type` unchanged) when the record cannot be read.
    int getBatteryType(CpController* cpController, std::uint8_t* type);

private:
    // The handler of the parsed object's sub-option: its result.
    int runSuboption(CpController* cpController, AdpBbuPo* po, std::uint8_t batteryType);
    // Reports a failed firmware command: the application-log entry and
    // "Adapter N: <text>"; the first such failure is kept as the run's
    // result should the handler go on.
    void reportFailure(std::uint32_t opcode, int status, const char* text);
    // The battery records, each failure reported ("Get BBU Status Failed.",
    // "Get BBU Design Info Failed.", "Get BBU Properties Failed."): the
    // firmware status.
    int readStatus(CpController* cpController, _CV_BBU_STATUS* status);
    int readDesign(CpController* cpController, _CV_BBU_DESIGN_INFO* design);
    int readProperties(CpController* cpController, _CV_BBU_PROPERTIES* properties);
    // Keeps the first failure as the run's result.
    void noteFailure(int status);
    // "Adapter N: <text>" alone.
    void report(const char* text);

    // Status (AdpBbuCpStatus.cpp).
    int handleGetBbuStatus(CpController* cpController, AdpBbuPo* po);
    void printBbuStatus(CpController* cpController, AdpBbuPo* po, _CV_BBU_STATUS* status, _CV_BBU_DESIGN_INFO* design);
    int getbatteryStatus(_CV_BBU_STATUS* status);
    int printBbuDesignMode(CpController* cpController);
    // The mode list in two reads; 0, the low 8 bits of the failing status,
    // or 255 after "Failed to allocate memory" when it cannot be had (the
    // whole form then fails).
    int getBBUModeList(CpController* cpController, std::vector<_CV_BBU_MODE>* modes);

    // Capacity, charge time and design (AdpBbuCpCapacity.cpp).
    int handleGetBbuCapacityInfo(CpController* cpController, AdpBbuPo* po);
    void printBbuCapInfo(CpController* cpController, AdpBbuPo* po, _CV_BBU_CAPACITY_INFO* capacity);
    int handleGetBbuChargeTime(CpController* cpController);
    int handleGetBbuDesignInfo(CpController* cpController, AdpBbuPo* po);
    void printBbuDesignInfo(AdpBbuPo* po, _CV_BBU_DESIGN_INFO* design, _CV_MFC_MFG_2* mfg2, std::uint8_t batteryType);

    // Properties, the properties file and the modes
    // (AdpBbuCpProperties.cpp).
    int handleGetBbuProperties(CpController* cpController, AdpBbuPo* po);
    void printBbuProperties(AdpBbuPo* po, _CV_BBU_PROPERTIES* properties, std::uint8_t batteryType,
                            std::uint8_t transparentLearns, std::uint8_t designBbuMode);
    int handleSetBbuProperties(CpController* cpController, AdpBbuPo* po);
    int handleGetBbuModes(CpController* cpController, AdpBbuPo* po);
    void printBbuModes(AdpBbuPo* po, const std::vector<_CV_BBU_MODE>& modes);
    // Reads properties, status and design record, reporting the first that
    // fails: 0 or -1.
    int readPropertiesStatusDesign(CpController* cpController, _CV_BBU_PROPERTIES* properties, _CV_BBU_STATUS* status,
                                   _CV_BBU_DESIGN_INFO* design);

    // Learn cycle, schedule, manufacturing commands and the gas gauge
    // (AdpBbuCpLearn.cpp).
    int handleSuboption(CpController* cpController, AdpBbuPo* po);
    int handleScheduleLearn(CpController* cpController, AdpBbuPo* po);
    int showScheduleInfo(CpController* cpController, AdpBbuPo* po, _CV_BBU_PROPERTIES properties,
                         _CV_BBU_DESIGN_INFO design);
    int getCurrentTime(CpController* cpController, std::uint32_t* seconds);
    int handleGetGasGaugeEEPData(CpController* cpController, AdpBbuPo* po);

    // Whether the controller reports battery hardware; set by process.
    bool isBatteryPresent = false;
    // The adapter number the messages name.
    int displayId_ = 0;
    // The status of the first failure reported (0 none).
    int firstFailure_ = 0;
    // The status report showed no battery: the later reports of the whole
    // form fail for want of one, which is what that report already said.
    bool batteryMissing_ = false;
};

#endif
