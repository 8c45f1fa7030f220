#include "CfgSSCDParser.h"

#include <string>

#include "CfgSSCDAddParsedObject.h"
#include "EnclSlotId.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"

static ParserFactoryRegistration<CfgSSCDParser> gCfgSSCDParserRegDummy;

namespace {

const size_t kMaxNameLength = 15;

}  // namespace

CfgSSCDParser::CfgSSCDParser(unsigned short tokenId)
    : LdObjectsParser(tokenId),
      esIdListPtr_(nullptr),
      enblPI_(false),
      raidLevel_(0),
      writePol_(CfgSSCDAddParsedObject::kWriteThrough),
      AssignRemove_(CfgSSCDAddParsedObject::kCreate) {
    static const struct {
        unsigned short id;
        const char* keyword;
    } kMaster[] = {{TOKEN_CFGQUICKTIERADD, "CFGQUICKTIERADD"},
                   {TOKEN_QUICKTIER, "QUICKTIER"},
                   {TOKEN_PHYSDRV, "PhysDrv"},
                   {TOKEN_NAME, "Name"},
                   {TOKEN_AALL, "aAll"},
                   {TOKEN_A, "a"},
                   {TOKEN_R, "r"},
                   {TOKEN_WT, "WT"},
                   {TOKEN_WB, "WB"},
                   {TOKEN_FORCEDWB, "ForcedWB"},
                   {TOKEN_ASSIGN, "Assign"},
                   {TOKEN_REMOVE, "Remove"}};
    for (const auto& m : kMaster) addMasterToken(m.id, m.keyword);

    registerHandler(TOKEN_CFGQUICKTIERADD, &CfgSSCDParser::handleTokenCfgSSCD);
    registerHandler(TOKEN_QUICKTIER, &CfgSSCDParser::handleTokenQuicktier);
    registerHandler(TOKEN_CHANNEL_TARGET_LIST, &CfgSSCDParser::handleTokenpdList);
    registerHandler(TOKEN_PHYSDRV, &CfgSSCDParser::handleTokenphysDrv);
    registerHandler(TOKEN_ENBLPI, &CfgSSCDParser::handleTokenEnblPI);
    registerHandler(TOKEN_NAME, &CfgSSCDParser::handleNameToken);
    registerHandler(TOKEN_R, &CfgSSCDParser::handleTokenRaidLevel);
    registerHandler(TOKEN_WT, &CfgSSCDParser::handleWritePolicyToken);
    registerHandler(TOKEN_WB, &CfgSSCDParser::handleWritePolicyToken);
    registerHandler(TOKEN_FORCEDWB, &CfgSSCDParser::handleWritePolicyToken);
    registerHandler(TOKEN_ASSIGN, &CfgSSCDParser::handleAssignToken);
    registerHandler(TOKEN_REMOVE, &CfgSSCDParser::handleAssignToken);
}

CfgSSCDParser::~CfgSSCDParser() { ParserUtil::freeEnclIdSlotIdList(esIdListPtr_); }

int CfgSSCDParser::handleTokenCfgSSCD(ArrayList<Token*>* tokens, unsigned char index) {
    return ParserUtil::takeFlag(tokens, index, TOKEN_CFGQUICKTIERADD) ? 0 : -1;
}

int CfgSSCDParser::handleTokenQuicktier(ArrayList<Token*>* tokens, unsigned char index) {
    return ParserUtil::takeFlag(tokens, index, TOKEN_QUICKTIER) ? 0 : -1;
}

// The list after -Physdrv; a later list replaces an earlier one.
int CfgSSCDParser::handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index) {
    return ParserUtil::takeDriveList(tokens, index, &esIdListPtr_) ? 0 : -1;
}

int CfgSSCDParser::handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index) {
    return ParserUtil::takeFlag(tokens, index, TOKEN_PHYSDRV) ? 0 : -1;
}

int CfgSSCDParser::handleTokenEnblPI(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_ENBLPI)) return -1;
    enblPI_ = true;
    return 0;
}

// -Name and its text. A next token that is no text leaves the name as it
// was and is left to its own handler.
int CfgSSCDParser::handleNameToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_NAME)) return -1;
    Token* next = ParserUtil::tokenAt(tokens, index + 1u);
    if (next == nullptr) return -1;
    if (next->getTokenId() != TOKEN_ALPHANUM_CONSTANT) return 0;
    string name;
    if (!ParserUtil::takeText(tokens, index + 1u, &name)) return -1;
    // The logical drive's name field holds 15 characters: a longer name is
    // refused here rather than cut, or dropped by the model.
    if (std::string(name.c_str()).size() > kMaxNameLength) return -1;
    ldName_ = name.c_str();
    return 0;
}

// -rX: a level that does not fit a byte is refused, not cut to another one.
int CfgSSCDParser::handleTokenRaidLevel(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_R)) return -1;
    unsigned long long level = 0;
    if (ParserUtil::takeNumberIn(tokens, index + 1u, 0u, 0xFFu, &level) != 0) return -1;
    raidLevel_ = static_cast<unsigned char>(level);
    return 0;
}

// WB, WT or ForcedWB; the last one given counts.
int CfgSSCDParser::handleWritePolicyToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = ParserUtil::tokenAt(tokens, index);
    if (token == nullptr) return -1;
    switch (token->getTokenId()) {
        case TOKEN_WB:
            writePol_ = CfgSSCDAddParsedObject::kWriteBack;
            break;
        case TOKEN_WT:
            writePol_ = CfgSSCDAddParsedObject::kWriteThrough;
            break;
        case TOKEN_FORCEDWB:
            writePol_ = CfgSSCDAddParsedObject::kForcedWriteBack;
            break;
        default:
            break;
    }
    token->setProcessedFlag(true);
    return 0;
}

// -assign or -remove; the logical-drive list after it is read by the -L and
// -LALL handlers of the base, and a second word adds to the same list.
int CfgSSCDParser::handleAssignToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = ParserUtil::tokenAt(tokens, index);
    if (token == nullptr) return -1;
    if (token->getTokenId() == TOKEN_ASSIGN) {
        AssignRemove_ = CfgSSCDAddParsedObject::kAssign;
    } else if (token->getTokenId() == TOKEN_REMOVE) {
        AssignRemove_ = CfgSSCDAddParsedObject::kRemove;
    } else {
        return -1;
    }
    token->setProcessedFlag(true);
    return ParserUtil::tokenAt(tokens, index + 1u) != nullptr ? 0 : -1;
}

ParsedObject* CfgSSCDParser::newParsedObject(unsigned char displayId) {
    return new CfgSSCDAddParsedObject(tokenId_, esIdListPtr_, ldName_.c_str(), enblPI_, raidLevel_, writePol_,
                                      AssignRemove_, &ldList_, displayId);
}
