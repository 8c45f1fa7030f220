// Parsed -AdpBbuCmd: the sub-option, and what it takes: the properties
// file name, the gas-gauge EEPROM offset and byte count, or the learn
// schedule's super-sub-option with its day and hour.
#ifndef ADPBBUPO_H
#define ADPBBUPO_H

#include <cstdint>

#include "OstString.h"
#include "ParsedObject.h"
#include "_CV_TIME_STAMP.h"

class AdpBbuPo : public ParsedObject {
public:
    // Sub-options.
    enum Suboption : std::uint8_t {
        kStatus = 1,
        kCapacityInfo = 2,
        kDesignInfo = 3,
        kLearn = 4,
        kGetProperties = 5,
        kSetProperties = 6,
        kMfgSleep = 7,
        kMfgSeal = 8,
        kGasGaugeData = 9,
        kAllInformation = 10,  // no sub-option given
        kModes = 11,
        kScheduleLearn = 12
    };
    // Super-sub-options of -ScheduleLearn.
    enum ScheduleAction : std::uint8_t { kDisable = 1, kInfo = 2, kStartTime = 3 };
    // Week days, Sunday 0; kNoDay when none was given.
    static const std::uint8_t kNoDay = 0xFF;

    AdpBbuPo(unsigned short tokenId, const string& fileName, std::uint8_t suboption, std::uint32_t offset,
             std::uint32_t numBytes, unsigned char displayId, std::uint8_t superSubOption,
             const _CV_TIME_STAMP* scheduleTime, std::uint8_t dayOfTheWeek);
    ParsedObject* clone() const override;

    string getFileName() const { return fileName_; }
    std::uint8_t getSuboption() const { return suboption_; }
    std::uint32_t getOffset() const { return Offset_; }
    std::uint32_t getNumBytes() const { return NumBytes_; }
    const _CV_TIME_STAMP* getScheduleTime() const { return &scheduleTime_; }
    std::uint8_t getSuperSubOption() const { return superSubOption_; }

    // Read by the schedule handler itself.
    std::uint8_t dayOfTheWeek_;

private:
    string fileName_;
    std::uint8_t suboption_;
    std::uint32_t Offset_;
    std::uint32_t NumBytes_;
    std::uint8_t superSubOption_;
    _CV_TIME_STAMP scheduleTime_;
};

#endif
