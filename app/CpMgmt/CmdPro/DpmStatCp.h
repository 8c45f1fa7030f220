// -DpmStat: shows the drive performance monitor's configuration and one of
// its statistics (running averages, longest commands, response-time
// histogram or extended totals) for every drive or one, or clears one
// statistic on the controller.
#ifndef DPMSTATCP_H
#define DPMSTATCP_H

#include <string>

#include "CommandProcessor.h"
#include "RaidTypes.h"
#include "TokenIds.h"

class PhysicalDevice;
class ParsedObject;

class DpmStatCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_DPMSTAT};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Only -Clear changes the controller.
    static bool changesController(const ParsedObject& po);

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // A controller time stamp (seconds since 2000-01-01 00:00:00) as
    // "yy-mm-dd,hh:mm:ss ": the date in the first eight characters, the
    // time from the tenth. A stamp whose top byte is 0xFF counts seconds
    // since the controller started (low 24 bits): "Boot+ddd,hh:mm:ss ",
    // the days since the start, then the time into that day.
    static std::string InterpretTimeFormat(U32 stamp);
    // Order of drives: ascending enclosure id, then slot; drives whose
    // values cannot be read compare equal.
    static int sortPdList(PhysicalDevice** a, PhysicalDevice** b);

private:
    static int showDrive(PhysicalDevice* pd, unsigned short opType, U32 tUnits);
    static int displayDpmRAData(PhysicalDevice* pd, U32 tUnits);
    static int displayDpmLCTData(PhysicalDevice* pd, U32 tUnits);
    static int displayDpmHISTData(PhysicalDevice* pd);
    static int displayDpmEXTData(PhysicalDevice* pd);
};

#endif
