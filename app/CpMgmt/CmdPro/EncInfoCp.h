// -EncInfo and -EncStatus: for every enclosure of the adapter, its
// information from the enclosure list, its identity and the extended
// element status (-EncInfo), or the basic element status (-EncStatus),
// both read from the enclosure's SES pages.
#ifndef ENCINFOCP_H
#define ENCINFOCP_H

#include <cstdint>

#include "CommandProcessor.h"
#include "TokenIds.h"
#include "_ENCL_STATUS_EX_T.h"
#include "_ENCL_STATUS_T.h"

class Controller;
class PhysicalDevice;
struct _ENCL_CONFIG_T;
struct _CV_ENCL_INFO;
struct _CV_PD_INFO;

class EncInfoCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ENCINFO, TOKEN_ENCSTATUS};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // The configuration page of the enclosure `deviceId` into `config`
    // (zeroed first); a failure prints its message and returns the status.
    static int fireEnclConfig(Controller* controller, std::uint16_t deviceId, _ENCL_CONFIG_T* config);
    // Both pages into the basic or the extended table (a zeroed buffer of
    // `bufferBytes`); 0, or the failing read's status.
    static int getEnclStatus(Controller* controller, std::uint16_t deviceId, std::uint32_t bufferBytes,
                             _ENCL_STATUS_T* table);
    static int getEnclStatusEx(Controller* controller, std::uint16_t deviceId, std::uint32_t bufferBytes,
                               _ENCL_STATUS_EX_T* table);

private:
    // The information block of one enclosure (-EncInfo); 0, or the status
    // of the failed inquiry read, which ends the command.
    static int printInformation(Controller* controller, int displayId, const _CV_ENCL_INFO& encl, unsigned index,
                                PhysicalDevice* pd, bool enumerated, _CV_PD_INFO* pdInfo);
};

#endif
