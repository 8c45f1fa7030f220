/*
 * Reads the commands that get or set the adapter time and builds a parsed object from the
 * command's token id and a time stamp. The set command takes exactly two items, a date and a time,
 * and tells them apart by size. The year and hour fields of time_ double as "not given yet" marks,
 * so the constructor must set them before the handler runs.
 */
#include "AdpTimeParser.h"

#include <climits>
#include <cstring>

#include "AdpTimeParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "ScheduleStartTime.h"
#include "Token.h"

static ParserFactoryRegistration<AdpTimeParser> gAdpTimeParserRegDummy;

namespace {
const std::uint16_t kNoDate = 0xFFFF;
const std::uint8_t kNoTime = 0xFF;
}  // namespace

AdpTimeParser::AdpTimeParser(unsigned short tokenId) : Parser(tokenId) {
    // The whole stamp is zeroed first and the two marks are written after it; in the other order
    // the zeroes would look like a given year and hour.
    std::memset(&time_, 0, sizeof time_);
    time_.year = kNoDate;
    time_.hour = kNoTime;
    addMasterToken(TOKEN_ADPSETTIME, "AdpSetTime");
    addMasterToken(TOKEN_ADPGETTIME, "AdpGetTime");
    addMasterToken(TOKEN_A, "a");
    registerHandler(TOKEN_ADPSETTIME, &AdpTimeParser::handleTokenSetGetTime);
    registerHandler(TOKEN_ADPGETTIME, &AdpTimeParser::handleTokenSetGetTime);
}

ParsedObject* AdpTimeParser::newParsedObject(unsigned char displayId) {
    return new AdpTimeParsedObject(tokenId_, &time_, displayId);
}

// Adds the refusal of negative numbers to the shared helper, so the cast to unsigned cannot turn
// -1 into a huge value. The output is written only on success.
int AdpTimeParser::takeNumber(ArrayList<Token*>* tokens, unsigned index, unsigned* value) {
    int v = 0;
    if (!ParserUtil::takeNumber(tokens, index, &v) || v < 0) return -1;
    *value = static_cast<unsigned>(v);
    return 0;
}

int AdpTimeParser::handleTokenSetGetTime(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens->get(index);
    if (token == nullptr) return -1;
    unsigned short id = token->getTokenId();
    if (id != TOKEN_ADPSETTIME && id != TOKEN_ADPGETTIME) return -1;
    tokenId_ = id;
    token->setProcessedFlag(true);
    if (id == TOKEN_ADPGETTIME) return 0;

    unsigned next = index + 1u;
    // For 20240315 14:30:00 the first pass splits 20240315 into year 2024, month 315 / 100 = 3 and
    // day 15; the second reads 14, 30 and 0. A second date or a second time is refused by the
    // marks.
    for (int item = 0; item < 2; ++item) {
        unsigned v = 0;
        const unsigned at = next++;
        if (takeNumber(tokens, at, &v) != 0) return -1;
        // A date has a year: a number without one is the hour.
        if (v < 10000) {
            if (time_.hour != kNoTime) return -1;
            if (v > 23) return ParserUtil::refuseNumber(tokens, at, 0u, 23u);
            unsigned minute = 0;
            unsigned second = 0;
            const unsigned minuteAt = next++;
            const unsigned secondAt = next++;
            if (takeNumber(tokens, minuteAt, &minute) != 0 || takeNumber(tokens, secondAt, &second) != 0) return -1;
            if (minute > 59 || second > 59) {
                time_.hour = kNoTime;
                return ParserUtil::refuseNumber(tokens, minute > 59 ? minuteAt : secondAt, 0u, 59u);
            }
            // Stored only after minute and second have passed their checks, because a set hour
            // means that a complete time was read.
            time_.hour = static_cast<std::uint8_t>(v);
            time_.minute = static_cast<std::uint8_t>(minute);
            time_.second = static_cast<std::uint8_t>(second);
        } else {
            if (time_.year != kNoDate) return -1;
            unsigned year = v / 10000;
            unsigned month = (v % 10000) / 100;
            unsigned day = v % 100;
            // The controller's clock counts from 2000-01-01 in a 32-bit
            // word: an earlier or later date is refused, never cut.
            if (v > static_cast<unsigned>(INT_MAX) || ScheduleStartTime::checkDate(static_cast<int>(v)) != 0) {
                return ScheduleStartTime::refuseDate(tokens, at);
            }
            time_.year = static_cast<std::uint16_t>(year);
            time_.month = static_cast<std::uint8_t>(month);
            time_.day = static_cast<std::uint8_t>(day);
        }
    }
    return time_.year == kNoDate || time_.hour == kNoTime ? -1 : 0;
}
