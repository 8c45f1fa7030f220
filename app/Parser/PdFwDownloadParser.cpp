/*
 * Turns a firmware download line into parsed objects that share one set of options and one target
 * list. The registered handlers store what each token says in the fields; parse then refuses
 * unusable lines, fetches the file name and has the objects built through newParsedObject. The
 * target list is a raw pointer that this parser frees itself until a first object has been built
 * with it, and listHandedOut_ records that change of owner.
 */
#include "PdFwDownloadParser.h"

#include <cstring>
#include <new>

#include "EnclSlotId.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "PdFwDownloadPo.h"
#include "Token.h"
#include "TokenValueStr.h"
#include "VxUtil.h"

static ParserFactoryRegistration<PdFwDownloadParser> gPdFwDownloadParserRegDummy;

namespace {

// Applies when the line gives no mode; handleTokenMode accepts 5 or 7 in its place.
constexpr int kDefaultMode = 7;

// Makes a missing token list and a missing token look the same, so that the handlers answer both
// with -1.
Token* tokenAt(ArrayList<Token*>* tokens, unsigned char index) {
    return tokens != nullptr ? tokens->get(index) : nullptr;
}

}  // namespace

PdFwDownloadParser::PdFwDownloadParser(unsigned short tokenId)
    : Parser(tokenId),
      esIdListPtr_(nullptr),
      sasSataOption_(false),
      offlineOption_(false),
      forceActivateOption_(false),
      modeOption_(kDefaultMode),
      isEncl_(false),
      fileName_(""),
      listHandedOut_(false) {
    addMasterToken(TOKEN_PDFWDOWNLOAD, "PdFwDownload");
    addMasterToken(TOKEN_OFFLINE, "offline");
    addMasterToken(TOKEN_FORCEACTIVATE, "ForceActivate");
    addMasterToken(TOKEN_SATABRIDGE, "SataBridge");
    addMasterToken(TOKEN_PHYSDRV, "PhysDrv");
    addMasterToken(TOKEN_ENCDEVID, "EncdevId");
    addMasterToken(TOKEN_F, "f");
    addMasterToken(TOKEN_MODE, "mode");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_AALL, "aAll");
    // The list and number tokens have a handler but no master keyword, as they carry the value
    // behind an option word. The file token goes to ParserUtil, which parse later asks for the
    // name.
    registerHandler(TOKEN_SATABRIDGE, &PdFwDownloadParser::handleTokenFlag);
    registerHandler(TOKEN_CHANNEL_TARGET_LIST, &PdFwDownloadParser::handleTokenPdList);
    registerHandler(TOKEN_PHYSDRV, &PdFwDownloadParser::handleTokenFlag);
    registerHandler(TOKEN_F, &ParserUtil::handleFileToken);
    registerHandler(TOKEN_OFFLINE, &PdFwDownloadParser::handleTokenFlag);
    registerHandler(TOKEN_FORCEACTIVATE, &PdFwDownloadParser::handleTokenFlag);
    registerHandler(TOKEN_ENCDEVID, &PdFwDownloadParser::handleTokenFlag);
    registerHandler(TOKEN_ENCDEVID_LIST, &PdFwDownloadParser::handleTokenEnclList);
    registerHandler(TOKEN_MODE, &PdFwDownloadParser::handleTokenFlag);
    registerHandler(TOKEN_NUMBER, &PdFwDownloadParser::handleTokenMode);
}

PdFwDownloadParser::~PdFwDownloadParser() {
    if (!listHandedOut_) {
        ParserUtil::freeEnclIdSlotIdList(esIdListPtr_);
    }
}

void PdFwDownloadParser::setTargets(EnclSlotIdList* list) {
    // Once an object holds the list, freeing it here would leave that object with a dangling
    // pointer.
    if (!listHandedOut_) {
        // A second list on the line replaces the first.
        ParserUtil::freeEnclIdSlotIdList(esIdListPtr_);
    }
    esIdListPtr_ = list;
}

// The keywords that only set an option or announce the value that follows.
int PdFwDownloadParser::handleTokenFlag(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokenAt(tokens, index);
    if (token == nullptr) {
        return -1;
    }
    switch (token->getTokenId()) {
        case TOKEN_OFFLINE:
            offlineOption_ = true;
            break;
        case TOKEN_FORCEACTIVATE:
            forceActivateOption_ = true;
            break;
        case TOKEN_SATABRIDGE:
            sasSataOption_ = true;
            break;
        case TOKEN_ENCDEVID:
            isEncl_ = true;
            break;
        // Nothing to store: the drive list or the mode number comes in a token of its own, with
        // its own handler.
        case TOKEN_PHYSDRV:
        case TOKEN_MODE:
            break;
        default:
            return -1;
    }
    token->setProcessedFlag(true);
    return 0;
}

int PdFwDownloadParser::handleTokenPdList(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokenAt(tokens, index);
    TokenValueStr* value = token != nullptr ? dynamic_cast<TokenValueStr*>(token->getTokenValue()) : nullptr;
    if (value == nullptr) {
        return -1;
    }
    // The result may be null when the text names no usable drives; parse refuses the line in that
    // case.
    setTargets(ParserUtil::getEnclIdSlotIdList(value->getValue().c_str()));
    token->setProcessedFlag(true);
    return 0;
}

int PdFwDownloadParser::handleTokenEnclList(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokenAt(tokens, index);
    TokenValueStr* value = token != nullptr ? dynamic_cast<TokenValueStr*>(token->getTokenValue()) : nullptr;
    if (value == nullptr) {
        return -1;
    }
    // A bad enclosure list fails here, before setTargets can drop the targets read so far.
    EnclSlotIdList* list = getEnclDevIdList(value->getValue().c_str());
    if (list == nullptr) {
        return -1;
    }
    setTargets(list);
    token->setProcessedFlag(true);
    return 0;
}

int PdFwDownloadParser::handleTokenMode(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokenAt(tokens, index);
    int mode = 0;
    if (ParserUtil::getIntValue(token, &mode) != 0 || (mode != 5 && mode != 7)) {
        PRINT_MESSAGE(0x1, "Unsupported mode \n");
        return -1;
    }
    modeOption_ = mode;
    token->setProcessedFlag(true);
    return 0;
}

// All or nothing: one bad item frees the ids collected so far and gives null. For "8, 9" the first
// pass reads 8 and stops on the comma, the second skips the space, reads 9 and ends on the
// terminator. An empty text or a trailing comma leaves an item without digits and so gives null,
// as does "8 9", where the number is followed by neither comma nor end.
EnclSlotIdList* PdFwDownloadParser::getEnclDevIdList(const char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    EnclSlotIdList* list = new (std::nothrow) EnclSlotIdList(4);
    if (list == nullptr) {
        return nullptr;
    }
    const char* p = text;
    for (;;) {
        while (*p == ' ') {
            ++p;
        }
        unsigned long value = 0;
        unsigned digits = 0;
        for (; *p >= '0' && *p <= '9'; ++p, ++digits) {
            value = value * 10u + static_cast<unsigned long>(*p - '0');
            // Leaving before ++p keeps p on a digit, so itemEnds is false below and the item is
            // refused. With the limit 0xFFFE, 65535 stops on its last 5. The early exit also keeps
            // a long run of digits from overflowing value.
            if (value > ParserUtil::kMaxEnclosureId) {
                break;
            }
        }
        while (*p == ' ') {
            ++p;
        }
        const bool itemEnds = *p == ',' || *p == '\0';
        EnclSlotId* id = digits > 0 && itemEnds && value <= ParserUtil::kMaxEnclosureId
                             ? new (std::nothrow) EnclSlotId(static_cast<U16>(value), 0)
                             : nullptr;
        // An id that add did not take still belongs to this function, so it is deleted apart from
        // the list. The cap of 255 entries keeps the indexes within an unsigned char.
        if (id == nullptr || list->getCount() == 255 || list->add(id) != 0) {
            delete id;
            ParserUtil::freeEnclIdSlotIdList(list);
            return nullptr;
        }
        if (*p == '\0') {
            return list;
        }
        ++p;
    }
}

string PdFwDownloadParser::fileExtension(const char* fileName) {
    // Looking behind the last slash first keeps dots in directory names out: "/fw.d/image" gives
    // "", while "/fw/a.b.rom" gives ".rom".
    const char* base = std::strrchr(fileName, '/');
    base = base != nullptr ? base + 1 : fileName;
    const char* dot = std::strrchr(base, '.');
    return string(dot != nullptr ? dot : "");
}

ParsedObjectList* PdFwDownloadParser::parse(ArrayList<Token*>* tokens) {
    if (!acceptTokens(tokens)) {
        return nullptr;
    }
    // The offline word is a known token with a handler, yet it makes the line unusable here. These
    // checks read fields that the handlers set, so acceptTokens has to run first.
    if (offlineOption_) {
        PRINT_MESSAGE(0x1, "Invalid command.\n");
        return nullptr;
    }
    fileName_ = ParserUtil::getFileName();
    const string extension = fileExtension(fileName_.c_str());
    if (std::strcmp(extension.c_str(), ".dlp") == 0 || std::strcmp(extension.c_str(), ".DLP") == 0) {
        PRINT_MESSAGE(0x1, "This command is deprecated.\n");
        return nullptr;
    }
    if (esIdListPtr_ == nullptr) {
        return nullptr;
    }
    return newParsedObjects(ctlDisplayIdList_);
}

ParsedObject* PdFwDownloadParser::newParsedObject(unsigned char displayId) {
    ParsedObject* po =
        new (std::nothrow) PdFwDownloadPo(TOKEN_PDFWDOWNLOAD, offlineOption_, forceActivateOption_, sasSataOption_,
                                          esIdListPtr_, fileName_, modeOption_, isEncl_, displayId);
    // The flag is set after the allocation: if no object could be built, the destructor still has
    // to free the list.
    if (po != nullptr) {
        listHandedOut_ = true;
    }
    return po;
}
