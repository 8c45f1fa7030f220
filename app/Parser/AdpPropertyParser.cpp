/*
 * Parses one property keyword of a get or set command, with its value, into an AdpPropertyPo.
 * handleAdpPropertyToken looks the keyword up in two tables: folded keywords bring their value
 * with them, while the others need a value after them when the command is a set. That value is a
 * number checked against the table's limit, a policy word or a schedule, and the performance mode
 * may add tuner options. The results gather in itemIndex_ and the Value fields, and
 * newParsedObject picks a constructor by which of these still hold kNotGiven.
 */
#include "AdpPropertyParser.h"

#include "AdpPropertyItems.h"
#include "AdpPropertyPo.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"
#include "TokenIds.h"
#include "TokenValueInt.h"

static ParserFactoryRegistration<AdpPropertyParser> gAdpPropertyParserRegDummy;

namespace {

using AdpPropertyItems::kItemAlarm;
using AdpPropertyItems::kItemAutoImport;
using AdpPropertyItems::kItemNcq;

// Keywords that fold into one item and carry which keyword it was as the
// value (the two read-only keywords carry 0).
struct FoldedKeyword {
    unsigned short token;
    unsigned short item;
    std::uint32_t value;
};
// The value codes differ from item to item: enable is 1 for the alarm and for auto import but 0
// for NCQ. For example, TOKEN_ALARMSILENCE gives kItemAlarm with value 2.
const FoldedKeyword kFolded[] = {
    {TOKEN_ALARMENBL, kItemAlarm, 1},
    {TOKEN_ALARMDSBL, kItemAlarm, 0},
    {TOKEN_ALARMSILENCE, kItemAlarm, 2},
    {TOKEN_ALARMDSPLY, kItemAlarm, 3},
    {TOKEN_NCQDSPLY, kItemNcq, 2},
    {TOKEN_NCQENBL, kItemNcq, 0},
    {TOKEN_NCQDSBL, kItemNcq, 1},
    {TOKEN_AUTOENHANCEDIMPORTENBL, kItemAutoImport, 1},
    {TOKEN_AUTOENHANCEDIMPORTDSBL, kItemAutoImport, 0},
    {TOKEN_AUTOENHANCEDIMPORTDSPLY, kItemAutoImport, 2},
    {TOKEN_ECCBUCKETCOUNT, TOKEN_ECCBUCKETCOUNT, 0},
    {TOKEN_WBSUPPORT, TOKEN_WBSUPPORT, 0},
};

// Every other property keyword (its own item) with the largest value a set
// accepts: one-bit settings take 0 or 1, percentages 0 to 100, byte-wide
// settings 0 to 255.
struct PropertyKeyword {
    unsigned short token;
    std::uint32_t max;
};
// The limit applies to a number given in a set; a get does not look at it. A keyword in neither
// table makes the command handler return -1.
const PropertyKeyword kProperties[] = {
    {TOKEN_ENABLEJBOD, 1},
    {TOKEN_DSBLCACHEBYPASS, 1},
    {TOKEN_REBUILDRATE, 100},
    {TOKEN_PATROLREADRATE, 100},
    {TOKEN_BGIRATE, 100},
    {TOKEN_CCRATE, 100},
    {TOKEN_RECONRATE, 100},
    {TOKEN_SPINUPDRIVECOUNT, 255},
    {TOKEN_SPINUPDELAY, 255},
    {TOKEN_COERCIONMODE, 2},
    {TOKEN_DISKWRITECACHEENABLE, 65535},
    {TOKEN_PREDFAILPOLLINTERVAL, 65535},
    {TOKEN_CLUSTERENABLE, 1},
    {TOKEN_CACHEFLUSHINTERVAL, 255},
    {TOKEN_BATWARNDSBL, 1},
    {TOKEN_ECCBUCKETSIZE, 255},
    {TOKEN_ECCBUCKETLEAKRATE, 65535},
    {TOKEN_ABORTCCONERROR, 1},
    {TOKEN_AUTODETECTBACKPLANEDSBL, 3},
    {TOKEN_DISABLEOCR, 1},
    {TOKEN_BOOTWITHPINNEDCACHE, 1},
    {TOKEN_RSTRHOTSPAREONINSERT, 1},
    {TOKEN_SSDSMARTCPYBKENBL, 1},
    {TOKEN_ENBLSPINDOWNUNCONFIGDRVS, 1},
    {TOKEN_MAINTAINPDFAILHISTORYENBL, 1},
    {TOKEN_PRCORRECTUNCFGDAREAS, 1},
    {TOKEN_DSBLSPINDOWNHSP, 1},
    {TOKEN_SPINDOWNTIME, 65535},
    {TOKEN_EXPOSEENCLDEVICESENBL, 1},
    {TOKEN_DEFAULTVIEWSPACE, 100},
    {TOKEN_AUTOSNAPSHOTSPACE, 100},
    {TOKEN_DEFAULTSNAPSHOTSPACE, 100},
    {TOKEN_USEDISKACTIVITYFORLOCATE, 1},
    {TOKEN_COPYBACKDSBL, 1},
    {TOKEN_SMARTCPYBKENBL, 1},
    {TOKEN_LOADBALANCEMODE, 1},
    {TOKEN_USEFDEONLYENCRYPT, 1},
    {TOKEN_DEFAULTLDPSPOLICY, 65535},
    {TOKEN_DISABLELDPS, 65535},
    {TOKEN_SPINUPENCDRVCNT, 255},
    {TOKEN_SPINUPENCDELAY, 255},
    {TOKEN_DISABLELDPSINTERVAL, 65535},
    {TOKEN_DISABLELDPSTIME, 65535},
    {TOKEN_DPMENABLE, 1},
    {TOKEN_ENABLEEGHSP, 1},
    {TOKEN_ENABLEEUG, 1},
    {TOKEN_ENABLEESMARTER, 1},
    {TOKEN_PREVENTPIIMPORT, 1},
    {TOKEN_ENBLPI, 1},
    {TOKEN_PERFMODE, 1},
    {TOKEN_PERFMODEVALUES, 65535},
    {TOKEN_SUPPORTSSDPATROLREAD, 1},
    {TOKEN_FORCESGPIO, 1},
};

// The array is taken by reference so that N comes from the table itself, and a row can be added
// without touching a count. The result points into the table, or is null when no row matches.
template <class Row, std::size_t N>
const Row* findRow(const Row (&rows)[N], unsigned short token) {
    for (const Row& row : rows) {
        if (row.token == token) {
            return &row;
        }
    }
    return nullptr;
}

// The number token at `at`, from 0 to `max`: taken, or false (a number
// outside the range with its message).
bool numberAt(ArrayList<Token*>* tokens, unsigned at, std::uint32_t max, std::uint32_t* value) {
    unsigned long long number = 0;
    // The result goes through a local, so a refused number leaves the caller's field at its
    // earlier value.
    if (ParserUtil::takeNumberIn(tokens, at, 0u, max, &number) != 0) return false;
    *value = static_cast<std::uint32_t>(number);
    return true;
}

// The number after an option word at `index`; -1 when it is missing or not
// a number, or larger than `max`.
int optionNumber(ArrayList<Token*>* tokens, unsigned index, std::uint32_t max, std::uint32_t* value) {
    // The token is used without a null test: callers must have found the option word at this index
    // already.
    ParserUtil::tokenAt(tokens, index)->setProcessedFlag(true);
    return numberAt(tokens, index + 1u, max, value) ? 0 : -1;
}

}  // namespace

// The starting values mean that nothing was given; newParsedObject compares Value1_ and Value2_
// with kNotGiven, so a change of these defaults changes the constructor it picks.
AdpPropertyParser::AdpPropertyParser(unsigned short tokenId)
    : Parser(tokenId),
      itemIndex_(0xFF),
      Value_(0xFFFFFFFFu),
      Value1_(AdpPropertyPo::kNotGiven),
      Value2_(AdpPropertyPo::kNotGiven),
      Value3_(AdpPropertyPo::kNotGiven) {
    addMasterToken(TOKEN_ADPSETPROP, "AdpSetProperty");
    addMasterToken(TOKEN_ADPGETPROP, "AdpGetProperty");
    addMasterToken(TOKEN_PERCENT, "%");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    registerHandler(TOKEN_ADPSETPROP, &AdpPropertyParser::handleAdpPropertyToken);
    registerHandler(TOKEN_ADPGETPROP, &AdpPropertyParser::handleAdpPropertyToken);
    registerHandler(TOKEN_PERCENT, &AdpPropertyParser::handlePercentToken);
}

int AdpPropertyParser::handleAdpPropertyToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* command = tokens->get(index);
    if (command == nullptr ||
        (command->getTokenId() != TOKEN_ADPSETPROP && command->getTokenId() != TOKEN_ADPGETPROP)) {
        return -1;
    }
    command->setProcessedFlag(true);
    // One class serves both commands, so the id is taken from the word found, and newParsedObject
    // passes it on to tell a get from a set.
    tokenId_ = command->getTokenId();
    Token* keyword = ParserUtil::tokenAt(tokens, index + 1u);
    if (keyword == nullptr) {
        return -1;
    }
    // Folded keywords are complete in themselves: they return here for a get and a set alike,
    // without reading a value token.
    if (const FoldedKeyword* folded = findRow(kFolded, keyword->getTokenId())) {
        keyword->setProcessedFlag(true);
        itemIndex_ = folded->item;
        Value_ = folded->value;
        return 0;
    }
    const PropertyKeyword* property = findRow(kProperties, keyword->getTokenId());
    if (property == nullptr) {
        return -1;
    }
    keyword->setProcessedFlag(true);
    itemIndex_ = property->token;
    // A get ends at the keyword, and Value_ keeps the 0xFFFFFFFF it was constructed with.
    if (command->getTokenId() == TOKEN_ADPGETPROP) {
        return 0;
    }
    const unsigned valueIndex = index + 2u;
    Token* value = ParserUtil::tokenAt(tokens, valueIndex);
    if (value == nullptr) {
        return -1;
    }
    // With the command at index 0, the keyword is at 1 and the value at 2. For RebuildRate, 100 is
    // accepted and 101 returns -1.
    if (value->getTokenId() == TOKEN_NUMBER) {
        if (!numberAt(tokens, valueIndex, property->max, &Value_)) {
            return -1;
        }
        if (itemIndex_ == TOKEN_PERFMODE) {
            return handlePerfModeOptions(tokens, valueIndex + 1u);
        }
        return 0;
    }
    // Two properties also take a word in place of the number; for the others a value that is not a
    // number is refused.
    if (itemIndex_ == TOKEN_DEFAULTLDPSPOLICY) {
        return handlePolicyWord(value);
    }
    if (itemIndex_ == TOKEN_DISABLELDPS) {
        return handleSchedule(tokens, valueIndex);
    }
    return -1;
}

// The caller has checked that the word exists and is not a number, so it is marked at once and
// mapped to its policy code.
int AdpPropertyParser::handlePolicyWord(Token* word) {
    word->setProcessedFlag(true);
    switch (word->getTokenId()) {
        case TOKEN_AUTOMATIC:
            Value_ = 1;
            break;
        case TOKEN_MAXIMUM:
            Value_ = 2;
            break;
        case TOKEN_MAXIMUMWITHOUTCACHING:
            Value_ = 6;
            break;
        case TOKEN_NONE:
            Value_ = 254;
            break;
        default:
            Value_ = 0;  // controller defined
            break;
    }
    return 0;
}

// "-Interval n1 -Time n2": the hours power saving stays off (a byte) and the
// minute after midnight it starts (a 16-bit word).
int AdpPropertyParser::handleSchedule(ArrayList<Token*>* tokens, unsigned index) {
    Token* interval = ParserUtil::tokenAt(tokens, index);
    if (interval->getTokenId() != TOKEN_INTERVAL) {
        return 0;
    }
    if (optionNumber(tokens, index, 0xFF, &Value_) != 0) {
        return -1;
    }
    // The interval word and its number fill two places, so the time word is looked for at index +
    // 2. "-Interval 8 -Time 60" stores 8 in Value_ and 60, one o'clock, in Value2_.
    const unsigned timeIndex = index + 2u;
    Token* time = ParserUtil::tokenAt(tokens, timeIndex);
    if (time == nullptr) {
        return -1;
    }
    if (time->getTokenId() == TOKEN_TIME && optionNumber(tokens, timeIndex, 0xFFFF, &Value2_) != 0) {
        return -1;
    }
    return 0;
}

// "-MaxFlushLines f" and then "-NumIOsToOrder o" or "-MaxPDLatencyMS l";
// each is a byte of the tuner entry.
int AdpPropertyParser::handlePerfModeOptions(ArrayList<Token*>* tokens, unsigned index) {
    // The options may be left out: with no flush word here the mode number alone is enough, and
    // the Value fields stay at kNotGiven.
    Token* flush = ParserUtil::tokenAt(tokens, index);
    if (flush == nullptr || flush->getTokenId() != TOKEN_MAXFLUSHLINES) {
        return 0;
    }
    std::uint32_t value = 0;
    if (optionNumber(tokens, index, 0xFF, &value) != 0) {
        return -1;
    }
    // optionNumber writes 32 bits, hence the local; its limit of 0xFF means the cast to a byte
    // loses nothing.
    Value1_ = static_cast<std::uint8_t>(value);
    const unsigned nextIndex = index + 2u;
    Token* next = ParserUtil::tokenAt(tokens, nextIndex);
    if (next == nullptr) {
        return 0;
    }
    // One of the two tuners is read, each into its own field, so the other field still shows that
    // it was not given.
    if (next->getTokenId() == TOKEN_NUMIOSTOORDER) {
        if (optionNumber(tokens, nextIndex, 0xFF, &Value2_) != 0) {
            return -1;
        }
    } else if (next->getTokenId() == TOKEN_MAXPDLATENCYMS) {
        if (optionNumber(tokens, nextIndex, 0xFF, &value) != 0) {
            return -1;
        }
        Value3_ = static_cast<std::uint8_t>(value);
    }
    return 0;
}

// Takes just the sign, so that it counts as processed; the number before it belongs to the command
// handler.
int AdpPropertyParser::handlePercentToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* percent = tokens->get(index);
    if (percent == nullptr || percent->getTokenId() != TOKEN_PERCENT) {
        return -1;
    }
    percent->setProcessedFlag(true);
    return 0;
}

bool AdpPropertyParser::dashBelongsToValue(ArrayList<Token*>* tokens, unsigned at) const {
    // Both lookups below go back from this position; for 0 or 1 the unsigned at - 2u would wrap
    // round.
    if (at < 2u) return false;
    const unsigned short before = ParserUtil::tokenAt(tokens, at - 1u)->getTokenId();
    if (before == TOKEN_MAXFLUSHLINES || before == TOKEN_NUMIOSTOORDER || before == TOKEN_MAXPDLATENCYMS) return true;
    // In "-AdpSetProp RebuildRate -30" the number is at 2, the keyword at 1 and the command at 0,
    // so the result is true. After a get command it is false.
    return ParserUtil::tokenAt(tokens, at - 2u)->getTokenId() == TOKEN_ADPSETPROP &&
           findRow(kProperties, before) != nullptr;
}

ParsedObject* AdpPropertyParser::newParsedObject(unsigned char displayId) {
    // The schedule sets Value2_ without Value1_ and so reaches the second constructor. The tuners
    // set Value1_ first and reach the last one, where Value2_ or Value3_ may still be kNotGiven.
    if (Value2_ == AdpPropertyPo::kNotGiven && Value1_ == AdpPropertyPo::kNotGiven) {
        return new AdpPropertyPo(tokenId_, itemIndex_, Value_, displayId);
    }
    if (Value1_ == AdpPropertyPo::kNotGiven) {
        return new AdpPropertyPo(tokenId_, itemIndex_, Value_, Value2_, displayId);
    }
    return new AdpPropertyPo(tokenId_, itemIndex_, Value_, Value1_, Value2_, Value3_, displayId);
}
