/*
 * Turns the command's options into member values through handlers run on single tokens, then
 * passes them all to a parsed object. The sub-option handler looks its token up in a table and,
 * for the gauge data and learn schedule forms, goes on to read the operands behind it at fixed
 * distances from its own index. The order of those operands is therefore part of the syntax.
 * Members that no handler sets keep the values the constructor gave them.
 */
#include "AdpBbuParser.h"

#include <cctype>
#include <cstring>

#include "AdpBbuPo.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"
#include "TokenValueStr.h"
#include "VxUtil.h"

static ParserFactoryRegistration<AdpBbuParser> gAdpBbuParserRegDummy;

namespace {

const struct {
    unsigned short tokenId;
    // Must not be 0 in any row: handleSuboptionToken takes 0 as no match, and newParsedObject
    // takes it as no sub-option given.
    std::uint8_t code;
} kSuboptions[] = {
    {TOKEN_GETBBUSTATUS, AdpBbuPo::kStatus},
    {TOKEN_GETBBUCAPACITYINFO, AdpBbuPo::kCapacityInfo},
    {TOKEN_GETBBUDESIGNINFO, AdpBbuPo::kDesignInfo},
    {TOKEN_BBULEARN, AdpBbuPo::kLearn},
    {TOKEN_GETBBUPROPERTIES, AdpBbuPo::kGetProperties},
    {TOKEN_SETBBUPROPERTIES, AdpBbuPo::kSetProperties},
    {TOKEN_BBUMFGSLEEP, AdpBbuPo::kMfgSleep},
    {TOKEN_BBUMFGSEAL, AdpBbuPo::kMfgSeal},
    {TOKEN_GETGGEEPDATA, AdpBbuPo::kGasGaugeData},
    {TOKEN_GETBBUMODES, AdpBbuPo::kModes},
    {TOKEN_SCHEDULELEARN, AdpBbuPo::kScheduleLearn},
};

// Week days as -STARTTIME takes them, Sunday first (the C library's
// numbering).
const char* const kDays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

const std::uint8_t kMaxHour = 23;

}  // namespace

AdpBbuParser::AdpBbuParser(unsigned short tokenId)
    : Parser(tokenId), suboption_(0), superSubOption_(0), dayOfTheWeek_(AdpBbuPo::kNoDay), Offset_(0), NumBytes_(0) {
    std::memset(&scheduleTime_, 0, sizeof scheduleTime_);
    scheduleTime_.year = 0xFFFF;
    // The mark for no hour cannot be 0, which is a real hour; 0xFF lies above kMaxHour, so no
    // accepted hour can equal it.
    scheduleTime_.hour = 0xFF;

    addMasterToken(TOKEN_ADPBBUCMD, "AdpBbuCmd");
    addMasterToken(TOKEN_GETBBUSTATUS, "getBbuStatus");
    addMasterToken(TOKEN_GETBBUCAPACITYINFO, "getBbuCapacityInfo");
    addMasterToken(TOKEN_GETBBUDESIGNINFO, "getBbuDesignInfo");
    addMasterToken(TOKEN_BBULEARN, "bbuLearn");
    addMasterToken(TOKEN_GETBBUPROPERTIES, "getBbuProperties");
    addMasterToken(TOKEN_SETBBUPROPERTIES, "setBbuProperties");
    addMasterToken(TOKEN_BBUMFGSLEEP, "bbuMfgSleep");
    addMasterToken(TOKEN_BBUMFGSEAL, "bbuMfgSeal");
    addMasterToken(TOKEN_GETGGEEPDATA, "getGGEEPdata");
    addMasterToken(TOKEN_GETBBUMODES, "getbbumodes");
    addMasterToken(TOKEN_SCHEDULELEARN, "schedulelearn");
    addMasterToken(TOKEN_DSBL, "DSBL");
    addMasterToken(TOKEN_INFO, "INFO");
    addMasterToken(TOKEN_STARTTIME, "STARTTIME");
    addMasterToken(TOKEN_OFFSET, "Offset");
    addMasterToken(TOKEN_NUMBYTES, "NumBytes");
    addMasterToken(TOKEN_F, "f");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");

    for (const auto& s : kSuboptions) registerHandler(s.tokenId, &AdpBbuParser::handleSuboptionToken);
    for (unsigned short id : {TOKEN_DSBL, TOKEN_INFO, TOKEN_SETSTARTTIME})
        registerHandler(id, &AdpBbuParser::handleSuperSuboptionToken);
    registerHandler(TOKEN_OFFSET, &AdpBbuParser::handleOffsetToken);
    registerHandler(TOKEN_NUMBYTES, &AdpBbuParser::handleNumbytesToken);
    registerHandler(TOKEN_F, &AdpBbuParser::handleFileToken);
}

ParsedObject* AdpBbuParser::newParsedObject(unsigned char displayId) {
    // The default goes into a local copy, so suboption_ itself stays 0 when no sub-option was
    // typed.
    std::uint8_t suboption = suboption_;
    if (suboption == 0) suboption = AdpBbuPo::kAllInformation;
    return new AdpBbuPo(tokenId_, fileName_, suboption, Offset_, NumBytes_, displayId, superSubOption_, &scheduleTime_,
                        dayOfTheWeek_);
}

// Finds the token's code in kSuboptions, stores it over any earlier one, and reads the operands
// that belong to two of the sub-options. With -GetGGEEPData at index 1, OFFSET is looked for at 2,
// its digits at 3, NUMBYTES at 4 and the count at 5.
int AdpBbuParser::handleSuboptionToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = ParserUtil::tokenAt(tokens, index);
    if (token == nullptr) return -1;
    const unsigned short id = token->getTokenId();
    std::uint8_t code = 0;
    for (const auto& s : kSuboptions) {
        if (s.tokenId == id) code = s.code;
    }
    if (code == 0) return -1;
    token->setProcessedFlag(true);
    suboption_ = code;
    if (id == TOKEN_GETGGEEPDATA) {
        // "OFFSET <hex>" and "NUMBYTES <n>" stand right behind it.
        if (handleNumbytesToken(tokens, index) != 0) return -1;
        return handleOffsetToken(tokens, index);
    }
    // The index passed on is that of -ScheduleLearn, so the handler's look at index + 1 lands on
    // the word behind it.
    if (id == TOKEN_SCHEDULELEARN) return handleSuperSuboptionToken(tokens, index);
    return 0;
}

// The token right after -ScheduleLearn says what is done with the
// schedule; anywhere else such a token fails the line.
int AdpBbuParser::handleSuperSuboptionToken(ArrayList<Token*>* tokens, unsigned char index) {
    // For -ScheduleLearn at index 1 the word is at 2, the day at 3 and the hour at 4, and some
    // token has to stand at 5.
    const unsigned at = index + 1u;
    if (ParserUtil::takeFlag(tokens, at, TOKEN_DSBL)) {
        superSubOption_ = AdpBbuPo::kDisable;
        return 0;
    }
    if (ParserUtil::takeFlag(tokens, at, TOKEN_INFO)) {
        superSubOption_ = AdpBbuPo::kInfo;
        return 0;
    }
    if (!ParserUtil::takeFlag(tokens, at, TOKEN_STARTTIME)) return -1;
    superSubOption_ = AdpBbuPo::kStartTime;

    string day;
    if (!ParserUtil::takeText(tokens, at + 1u, &day)) return -1;
    std::string upper(day.c_str());
    // toupper is undefined for negative values other than EOF, so each char goes through unsigned
    // char first. The whole name has to match: tue becomes TUE and gives day 2, while Tuesday is
    // refused.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::uint8_t found = AdpBbuPo::kNoDay;
    for (std::uint8_t d = 0; d < 7; ++d) {
        if (upper == kDays[d]) found = d;
    }
    if (found == AdpBbuPo::kNoDay) {
        PRINT_MESSAGE(0x1, "Invalid Day! Check help File.\n");
        return -1;
    }
    dayOfTheWeek_ = found;

    int hour = 0;
    if (!ParserUtil::takeNumber(tokens, at + 2u, &hour)) return -1;
    // The cast turns a negative number into a very large one, so this one comparison refuses both
    // -1 and 24.
    if (static_cast<unsigned>(hour) > kMaxHour) {
        PRINT_MESSAGE(0x1, "Invalid Hour!\n");
        return -1;
    }
    scheduleTime_.hour = static_cast<std::uint8_t>(hour);
    // The adapter selection follows the hour.
    return ParserUtil::tokenAt(tokens, at + 3u) != nullptr ? 0 : -1;
}

// The operand is optional: when no OFFSET follows, the result is 0 and Offset_ is left alone. The
// same happens when this runs at the OFFSET token itself, which has the digits behind it.
int AdpBbuParser::handleOffsetToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index + 1u, TOKEN_OFFSET)) return 0;
    string text;
    if (!ParserUtil::takeText(tokens, index + 2u, &text)) return -1;
    // The hexadecimal digits at the start of the text (none reads 0), an
    // offset into the gauge's EEPROM, whose address is 16 bits wide: a larger
    // one is refused rather than read as another offset.
    const char* digits = text.c_str();
    while (*digits == ' ') ++digits;
    // Without this skip the scan would stop at the x and read 0x1F as 0.
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) digits += 2;
    if (*digits == '-') {
        // A negative offset names no byte of the EEPROM.
        const string option = ParserUtil::optionName(ParserUtil::tokenAt(tokens, index + 1u));
        return ParserUtil::refuseValue(text.c_str(), option.c_str(), "0x0", "0xFFFF");
    }
    std::uint32_t offset = 0;
    for (const char* c = digits; std::isxdigit(static_cast<unsigned char>(*c)) != 0; ++c) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        offset = offset * 16u + static_cast<std::uint32_t>(lower <= '9' ? lower - '0' : lower - 'a' + 10);
        // Checked after each digit, so offset is at most 0xFFFF before it is multiplied and cannot
        // overflow 32 bits. The text 1F gives 1 * 16 + 15 = 31; 12345 reaches 0x1234, then
        // 0x12345, and is refused.
        if (offset > 0xFFFFu) {
            const string option = ParserUtil::optionName(ParserUtil::tokenAt(tokens, index + 1u));
            return ParserUtil::refuseValue(text.c_str(), option.c_str(), "0x0", "0xFFFF");
        }
    }
    Offset_ = offset;
    return 0;
}

// Looks three places ahead, where "NUMBYTES" stands behind
// "-GetGGEEPData OFFSET <hex>"; run at "NUMBYTES" itself it finds nothing
// there and does nothing.
int AdpBbuParser::handleNumbytesToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* keyword = ParserUtil::tokenAt(tokens, index + 3u);
    if (keyword == nullptr || keyword->getTokenId() != TOKEN_NUMBYTES) return 0;
    int count = 0;
    if (!ParserUtil::takeNumber(tokens, index + 4u, &count)) return -1;
    NumBytes_ = static_cast<std::uint32_t>(count);
    return 0;
}

// Takes the token behind -f as the file name. It must be an alphanumeric constant that carries a
// string value, and a later -f overwrites the name from an earlier one.
int AdpBbuParser::handleFileToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_F)) return -1;
    Token* name = ParserUtil::tokenAt(tokens, index + 1u);
    if (name == nullptr) return -1;
    name->setProcessedFlag(true);
    if (name->getTokenId() != TOKEN_ALPHANUM_CONSTANT) return -1;
    TokenValueStr* value = dynamic_cast<TokenValueStr*>(name->getTokenValue());
    if (value == nullptr) {
        PRINT_MESSAGE(0x11, 0, "tokenValueStr");
        return -1;
    }
    fileName_ = value->getValue();
    return 0;
}
