/*
 * Holds the options shared by the commands that create logical drives and the handlers that fill
 * them. Each handler takes its keyword, checks what follows and stores a value in a field or list;
 * fields start with defaults that mark an option as not given where one is needed. Sizes are
 * turned into 512-byte blocks and drive lists into owned objects. Derived parsers register their
 * own words on top, and newAddParsedObject finally passes the collected state to a
 * CfgAddParsedObject. The order of words matters for drive lists, since parsingHsp_ decides where
 * the next one goes.
 */
#include "CfgParser.h"

#include "CfgAddParsedObject.h"

#include <limits>
#include <memory>
#include <new>

#include "EnclSlotId.h"
#include "ParserUtil.h"
#include "PdListToken.h"
#include "Token.h"
#include "TokenValueStr.h"

namespace {

// Largest values the number options keep: one below each field's "not
// given" value.
const int kLargestRaidLevel = 0xFE;
const int kLargestStrip = 0xFFFE;
const int kLargestLd = 0xFE;

// Blocks of 512 bytes in a MB, a GB and a TB, as powers of two.
const unsigned kUnitShift[] = {11, 21, 31};

}  // namespace

// Most options start with a "not given" marker, so that a given 0, such as RAID level 0, stays
// distinct from no option. The encryption type can start at 0 because its choices begin at 1.
CfgParser::CfgParser(unsigned short tokenId)
    : Parser(tokenId),
      raidLevel_(kNotGiven),
      readPolicy_(kNotGiven),
      writePolicy_(kNotGiven),
      cachePolicy_(kNotGiven),
      badBbu_(kNotGiven),
      strpSz_(kStripNotGiven),
      afterLd_(kNotGiven),
      encryptTypeLDCfg_(0),
      powerSavingLevel_(kPowerSavingNotGiven),
      ldSizeList_(4),
      pdListListP_(nullptr),
      hspList_(4),
      parsingHsp_(false),
      cache_(false) {
    static const struct {
        unsigned short id;
        const char* keyword;
    } kMaster[] = {{TOKEN_AALL, "aAll"},
                   {TOKEN_A, "a"},
                   {TOKEN_AFTERLD, "AfterLd"},
                   {TOKEN_WB, "WB"},
                   {TOKEN_WT, "WT"},
                   {TOKEN_CACHEDBADBBU, "CachedBadBBU"},
                   {TOKEN_NOCACHEDBADBBU, "NoCachedBadBBU"},
                   {TOKEN_RA, "RA"},
                   {TOKEN_NORA, "NORA"},
                   {TOKEN_ADRA, "ADRA"},
                   {TOKEN_CACHED, "Cached"},
                   {TOKEN_DIRECT, "Direct"},
                   {TOKEN_STRPSZ, "strpsz"},
                   {TOKEN_R, "r"},
                   {TOKEN_SZ, "sz"},
                   {TOKEN_FDE, "FDE"},
                   {TOKEN_CACHE, "Cache"},
                   {TOKEN_CTRLBASED, "CtrlBased"},
                   {TOKEN_DEFAULT, "Default"},
                   {TOKEN_AUTOMATIC, "Automatic"},
                   {TOKEN_MAXIMUM, "Maximum"},
                   {TOKEN_MAXIMUMWITHOUTCACHING, "MaximumWithoutCaching"},
                   {TOKEN_NONE, "None"}};
    for (const auto& m : kMaster) addMasterToken(m.id, m.keyword);

    registerHandler(TOKEN_AFTERLD, &CfgParser::handleTokenAfterLd);
    registerHandler(TOKEN_WT, &CfgParser::handleTokenWrPolicy);
    registerHandler(TOKEN_WB, &CfgParser::handleTokenWrPolicy);
    registerHandler(TOKEN_RA, &CfgParser::handleTokenRdPolicy);
    registerHandler(TOKEN_NORA, &CfgParser::handleTokenRdPolicy);
    registerHandler(TOKEN_ADRA, &CfgParser::handleTokenRdPolicy);
    registerHandler(TOKEN_CACHED, &CfgParser::handleTokenIOPolicy);
    registerHandler(TOKEN_DIRECT, &CfgParser::handleTokenIOPolicy);
    registerHandler(TOKEN_CACHEDBADBBU, &CfgParser::handleTokenBadBBU);
    registerHandler(TOKEN_NOCACHEDBADBBU, &CfgParser::handleTokenBadBBU);
    registerHandler(TOKEN_STRPSZ, &CfgParser::handleTokenStrpSz);
    registerHandler(TOKEN_R, &CfgParser::handleTokenRaidLevel);
    // The unit words share the size handler, which accepts only TOKEN_SZ at its index. A unit that
    // is handled by itself, not as part of a size, is therefore refused.
    for (unsigned short id : {TOKEN_SZ, TOKEN_MB, TOKEN_GB, TOKEN_TB})
        registerHandler(id, &CfgParser::handleTokenldSize);
    registerHandler(TOKEN_CHANNEL_TARGET_LIST, &CfgParser::handleTokenpdList);
    for (unsigned short id : {TOKEN_FDE, TOKEN_CTRLBASED, TOKEN_SECURE})
        registerHandler(id, &CfgParser::handleEncryptTypeToken);
    for (unsigned short id : {TOKEN_DEFAULT, TOKEN_AUTOMATIC, TOKEN_MAXIMUM, TOKEN_MAXIMUMWITHOUTCACHING, TOKEN_NONE})
        registerHandler(id, &CfgParser::handlePowerSavingsLevelToken);
    registerHandler(TOKEN_CACHE, &CfgParser::handleTokenCache);
}

// Frees what the handlers collected, including hot spares left from a list that failed halfway.
CfgParser::~CfgParser() {
    CfgLists::clear(ldSizeList_);
    CfgLists::free(pdListListP_);
    pdListListP_ = nullptr;
    CfgLists::clear(hspList_);
}

// Maps the token at index to a byte through a small table. The field changes only on a match, and
// a later word of the same group replaces an earlier one: -WT followed by -WB leaves 0 in
// writePolicy_.
int CfgParser::takeChoice(ArrayList<Token*>* tokens, unsigned char index, std::initializer_list<Choice> choices,
                          unsigned char* field) {
    Token* token = ParserUtil::tokenAt(tokens, index);
    if (token == nullptr) return -1;
    for (const Choice& c : choices) {
        if (token->getTokenId() == c.id) {
            token->setProcessedFlag(true);
            *field = c.value;
            return 0;
        }
    }
    return -1;
}

// Reads a keyword and the number after it, within 0 to largest. With a largest of 0xFFFE, 65534 is
// stored and 65535 is refused, which keeps the field's marker out of reach of the user. The output
// is written only when all checks pass.
int CfgParser::numberAfter(ArrayList<Token*>* tokens, unsigned char index, unsigned short id, int largest, int* value) {
    if (!ParserUtil::takeFlag(tokens, index, id)) return -1;
    int number = 0;
    Token* next = ParserUtil::tokenAt(tokens, index + 1u);
    // A number too large for the field is refused, never cut to its width.
    if (next == nullptr || ParserUtil::getIntValue(next, &number) != 0) return -1;
    if (number < 0 || number > largest) {
        return ParserUtil::refuseNumber(tokens, index + 1u, 0u, static_cast<unsigned long long>(largest));
    }
    // The number is taken only after the range check; until then it was just looked at, so a
    // refused number is reported without having been taken here.
    if (!ParserUtil::takeNumber(tokens, index + 1u, &number)) return -1;
    *value = number;
    return 0;
}

int CfgParser::handleTokenAfterLd(ArrayList<Token*>* tokens, unsigned char index) {
    int ld = 0;
    if (numberAfter(tokens, index, TOKEN_AFTERLD, kLargestLd, &ld) != 0) return -1;
    afterLd_ = static_cast<unsigned char>(ld);
    return 0;
}

int CfgParser::handleTokenWrPolicy(ArrayList<Token*>* tokens, unsigned char index) {
    return takeChoice(tokens, index, {{TOKEN_WT, 1}, {TOKEN_WB, 0}}, &writePolicy_);
}

int CfgParser::handleTokenRdPolicy(ArrayList<Token*>* tokens, unsigned char index) {
    return takeChoice(tokens, index, {{TOKEN_RA, 0}, {TOKEN_ADRA, 1}, {TOKEN_NORA, 2}}, &readPolicy_);
}

int CfgParser::handleTokenIOPolicy(ArrayList<Token*>* tokens, unsigned char index) {
    return takeChoice(tokens, index, {{TOKEN_CACHED, 0}, {TOKEN_DIRECT, 1}}, &cachePolicy_);
}

int CfgParser::handleTokenBadBBU(ArrayList<Token*>* tokens, unsigned char index) {
    return takeChoice(tokens, index, {{TOKEN_CACHEDBADBBU, 1}, {TOKEN_NOCACHEDBADBBU, 0}}, &badBbu_);
}

int CfgParser::handleTokenStrpSz(ArrayList<Token*>* tokens, unsigned char index) {
    int strip = 0;
    if (numberAfter(tokens, index, TOKEN_STRPSZ, kLargestStrip, &strip) != 0) return -1;
    strpSz_ = static_cast<unsigned short>(strip);
    return 0;
}

int CfgParser::handleTokenRaidLevel(ArrayList<Token*>* tokens, unsigned char index) {
    int level = 0;
    if (numberAfter(tokens, index, TOKEN_R, kLargestRaidLevel, &level) != 0) return -1;
    raidLevel_ = static_cast<unsigned char>(level);
    return 0;
}

// Splits a decimal text into a whole part and thousandths without floating point, so no rounding
// error enters the size. Both outputs stay untouched when the text is refused.
bool CfgParser::decimalParts(const char* text, U64* whole, unsigned* thousandths) {
    if (text == nullptr || whole == nullptr || thousandths == nullptr) return false;
    U64 w = 0;
    const char* p = text;
    // A number with a whole part, or a fraction alone (".5").
    const bool digit = *p >= '0' && *p <= '9';
    // Refuses an empty text, a sign and a lone point. A point after a whole part needs no digits,
    // so "1." reads as 1.
    if (!digit && !(p[0] == '.' && p[1] >= '0' && p[1] <= '9')) return false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        const unsigned digit = static_cast<unsigned>(*p - '0');
        // Tests before multiplying whether w * 10 + digit would pass the maximum, since unsigned
        // arithmetic would wrap silently.
        if (w > (std::numeric_limits<U64>::max() - digit) / 10u) return false;
        w = w * 10u + digit;
    }
    unsigned fraction = 0;
    if (*p == '.') {
        ++p;
        // Each digit counts a tenth of the one before: 1.5 holds 500
        // thousandths, 1.05 holds 50 and 1.125 holds 125.
        unsigned scale = 100;
        // From the fourth digit on the scale is 0, so further digits are read but add nothing:
        // 1.2345 gives 234 thousandths. The result never exceeds 999, as sizeInBlocks requires.
        for (; *p >= '0' && *p <= '9'; ++p) {
            fraction += static_cast<unsigned>(*p - '0') * scale;
            scale /= 10u;
        }
    }
    // The whole text must be used up, so "1.5x" and "1.2.3" are refused.
    if (*p != '\0') return false;
    *whole = w;
    *thousandths = fraction;
    return true;
}

// Converts a size to blocks; unit is an index into kUnitShift. For 1.5 GB the shift is 21: the
// whole part gives 2097152 blocks, the 500 thousandths give 1048576, and the sum is 3145728.
bool CfgParser::sizeInBlocks(U64 whole, unsigned thousandths, unsigned unit, U64* blocks) {
    if (blocks == nullptr || unit >= sizeof kUnitShift / sizeof kUnitShift[0] || thousandths >= 1000) return false;
    const unsigned shift = kUnitShift[unit];
    // A shift would drop high bits without notice, so a whole part that does not fit is refused
    // first.
    if (whole > (std::numeric_limits<U64>::max() >> shift)) return false;
    // Shifting before dividing keeps the fraction; 500 / 1000 done first would be 0. A part of a
    // block is cut off.
    const U64 part = (static_cast<U64>(thousandths) << shift) / 1000u;
    const U64 count = whole << shift;
    if (count > std::numeric_limits<U64>::max() - part) return false;
    *blocks = count + part;
    return true;
}

// Reads the size keyword, its value and an optional unit, and appends the size in blocks to
// ldSizeList_. Repeating the option adds further sizes in the order given.
int CfgParser::handleTokenldSize(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_SZ)) return -1;
    Token* value = ParserUtil::tokenAt(tokens, index + 1u);
    if (value == nullptr) return -1;
    U64 whole = 0;
    unsigned thousandths = 0;
    int number = 0;
    if (value->getTokenId() == TOKEN_NUMBER) {
        if (ParserUtil::getIntValue(value, &number) != 0 || number < 0) return -1;
        whole = static_cast<U64>(number);
    } else if (value->getTokenId() == TOKEN_DEC_NUMBER) {
        TokenValueStr* text = dynamic_cast<TokenValueStr*>(value->getTokenValue());
        if (text == nullptr || !decimalParts(text->getValue().c_str(), &whole, &thousandths)) return -1;
    } else {
        return -1;
    }
    value->setProcessedFlag(true);
    unsigned unit = 0;
    if (ParserUtil::takeFlag(tokens, index + 2u, TOKEN_GB)) {
        unit = 1;
    } else if (ParserUtil::takeFlag(tokens, index + 2u, TOKEN_TB)) {
        unit = 2;
    } else {
        // The result is ignored on purpose: MB is the default, so unit stays 0 whether the word is
        // there or not.
        ParserUtil::takeFlag(tokens, index + 2u, TOKEN_MB);
    }
    U64 blocks = 0;
    if (!sizeInBlocks(whole, thousandths, unit, &blocks)) return -1;
    // The pointer keeps ownership until the list has accepted the size, so a failed add frees it.
    std::unique_ptr<U64> size(new (std::nothrow) U64(blocks));
    if (size == nullptr || ldSizeList_.add(size.get()) != 0) return -1;
    static_cast<void>(size.release());  // the list owns it now
    return 0;
}

// Turns one drive list into PdIdListObject entries. After -Hsp they go straight into hspList_;
// otherwise they form a new list, which is appended to pdListListP_, so each ordinary drive list
// stays separate.
int CfgParser::handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index) {
    // Created on the first drive list of either kind. The pointer stays null if none was given,
    // and may lead to an empty list if only hot spares were.
    if (pdListListP_ == nullptr) {
        pdListListP_ = new (std::nothrow) CfgPdListList(4);
        if (pdListListP_ == nullptr) return -1;
    }
    EnclSlotIdList* pairs = nullptr;
    Token* token = PdListToken::parseList(tokens, index, &pairs, false);
    if (token == nullptr || pairs == nullptr) return -1;
    std::unique_ptr<CfgPdList> drives(parsingHsp_ ? nullptr : new (std::nothrow) CfgPdList(4));
    CfgPdList* into = parsingHsp_ ? &hspList_ : drives.get();
    int result = into != nullptr ? 0 : -1;
    for (unsigned i = 0; result == 0 && i < pairs->getCount(); ++i) {
        const EnclSlotId* pair = pairs->get(static_cast<unsigned char>(i));
        std::unique_ptr<PdIdListObject> drive(new (std::nothrow)
                                                  PdIdListObject(pair->getEnclId(), pair->getSlotNumber()));
        // A list longer than a list holds is refused, not cut short.
        if (drive == nullptr || into->add(drive.get()) != 0) {
            result = -1;
        } else {
            static_cast<void>(drive.release());  // the list owns it now
        }
    }
    // The parsed pairs are freed before the result is tested, so that success and failure both
    // release them.
    ParserUtil::freeEnclIdSlotIdList(pairs);
    // An ordinary list that is only partly filled is dropped here. Hot spares already added belong
    // to hspList_ and stay there until the destructor clears them.
    if (result != 0) {
        if (drives != nullptr) CfgLists::free(drives.release());
        return -1;
    }
    if (parsingHsp_) {
        // One -Hsp counts for one list; without this reset the next ordinary drive list would also
        // land among the hot spares.
        parsingHsp_ = false;
    } else {
        if (pdListListP_->add(drives.get()) != 0) {
            CfgLists::free(drives.release());
            return -1;
        }
        static_cast<void>(drives.release());  // the list owns it now
    }
    token->setProcessedFlag(true);
    return 0;
}

int CfgParser::handleEncryptTypeToken(ArrayList<Token*>* tokens, unsigned char index) {
    return takeChoice(tokens, index, {{TOKEN_FDE, 1}, {TOKEN_CTRLBASED, 2}, {TOKEN_SECURE, 3}}, &encryptTypeLDCfg_);
}

int CfgParser::handlePowerSavingsLevelToken(ArrayList<Token*>* tokens, unsigned char index) {
    return takeChoice(tokens, index,
                      {{TOKEN_DEFAULT, 0},
                       {TOKEN_AUTOMATIC, 1},
                       {TOKEN_MAXIMUM, 2},
                       {TOKEN_MAXIMUMWITHOUTCACHING, 6},
                       {TOKEN_NONE, 0xFE}},
                      &powerSavingLevel_);
}

// Can only turn a flag on, and leaves it untouched on refusal, so the caller must initialize it.
// Giving the same switch twice has the same effect as once.
int CfgParser::takeSwitch(ArrayList<Token*>* tokens, unsigned char index, unsigned short id, bool* flag) {
    if (!ParserUtil::takeFlag(tokens, index, id)) return -1;
    *flag = true;
    return 0;
}

int CfgParser::handleTokenCache(ArrayList<Token*>* tokens, unsigned char index) {
    return takeSwitch(tokens, index, TOKEN_CACHE, &cache_);
}

// Combines the shared options with the two switches a derived parser holds. The lists are passed
// by address and remain owned by this parser; pdListListP_ may be null. The result is null when
// memory runs out.
ParsedObject* CfgParser::newAddParsedObject(unsigned char displayId, bool force, bool enblPI) const {
    return new (std::nothrow) CfgAddParsedObject(tokenId_, raidLevel_, force, enblPI, readPolicy_, writePolicy_,
                                                 cachePolicy_, badBbu_, strpSz_, &ldSizeList_, pdListListP_, &hspList_,
                                                 encryptTypeLDCfg_, powerSavingLevel_, cache_, afterLd_, displayId);
}
