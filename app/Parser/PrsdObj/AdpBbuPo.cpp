/*
 * Keeps all values of the command in one object, whichever sub-option was chosen; the schedule
 * time is held by value, so clones share nothing of it.
 */
#include "AdpBbuPo.h"

// scheduleTime must not be null, even for sub-options without a schedule, because it is
// dereferenced here.
AdpBbuPo::AdpBbuPo(unsigned short tokenId, const string& fileName, std::uint8_t suboption, std::uint32_t offset,
                   std::uint32_t numBytes, unsigned char displayId, std::uint8_t superSubOption,
                   const _CV_TIME_STAMP* scheduleTime, std::uint8_t dayOfTheWeek)
    : ParsedObject(tokenId, displayId),
      dayOfTheWeek_(dayOfTheWeek),
      fileName_(fileName),
      suboption_(suboption),
      Offset_(offset),
      NumBytes_(numBytes),
      superSubOption_(superSubOption),
      scheduleTime_(*scheduleTime) {}

ParsedObject* AdpBbuPo::clone() const { return new AdpBbuPo(*this); }
