#include "VerbixManager.h"

#include <cstring>

#include "ArrayListIterator.h"
#include "FileIO.h"
#include "CpControllerMgmt.h"
#include "Parser.h"
#include "ParserFactory.h"
#include "ParserUtil.h"
#include "PsrRgGen.h"
#include "Token.h"
#include "TokenIds.h"
#include "TokenValueInt.h"
#include "TokenValueStr.h"
#include "Tokenizer.h"
#include "VxUtil.h"

VerbixManager::VerbixManager() {}
VerbixManager::~VerbixManager() {}

VerbixManager* VerbixManager::getInstance() {
    static VerbixManager instance;
    return &instance;
}

int VerbixManager::process(const string& commandLine) {
    commandTokenId_ = 0;
    // While the line is tokenized and the parser chosen, texts reach the
    // screen only.
    DISABLE_FILE_OUTPUT();

    Tokenizer* tokenizer = new Tokenizer();
    if (tokenizer == nullptr) return -1;
    TokenList* tokens = tokenizer->tokenize(commandLine);
    if (tokens == nullptr || tokens->getCount() == 0) {
        delete tokenizer;
        return -1;
    }
    const unsigned short commandId = tokens->get(0)->getTokenId();
    commandTokenId_ = commandId;

    initParserLib();
    ParserFactory* factory = ParserFactory::getInstance();
    Parser* parser = factory != nullptr ? factory->create(commandId) : nullptr;
    if (parser == nullptr) {
        delete tokenizer;
        return -1;
    }

    ENABLE_FILE_OUTPUT();
    if (handleTokens(tokens) != 0) {
        // A log file that cannot be written safely: nothing is done.
        delete parser;
        delete tokenizer;
        return -1;
    }

    ParsedObjectList* objects = parser->parse(tokens);
    delete parser;
    delete tokenizer;
    if (objects == nullptr) {
        PRINT_MESSAGE(0x80001);
        return -1;
    }
    return CpControllerMgmt::getInstance()->process(objects);
}

namespace {
// The value token after an option, marked processed; null when there is
// none (the option then takes no effect, or its default).
Token* takeValue(ArrayListIterator<Token*>& it, unsigned short valueId) {
    it.next();
    if (it.isDone()) return nullptr;
    Token* value = it.getCurrentItem();
    if (value->getTokenId() != valueId) return nullptr;
    value->setProcessedFlag(true);
    return value;
}

bool intValue(Token* token, int* out) {
    TokenValueInt* number = token != nullptr ? dynamic_cast<TokenValueInt*>(token->getTokenValue()) : nullptr;
    if (number == nullptr) return false;
    *out = number->getValue();
    return true;
}

// A number of one byte; any other is refused with its message, as no value
// is cut to its low 8 bits.
bool inByte(ArrayList<Token*>* tokens, unsigned at, int value) {
    if (value >= 0 && value <= 0xFF) return true;
    ParserUtil::refuseNumber(tokens, at, 0u, 0xFFu);
    PRINT_MESSAGE(0x80001);
    return false;
}

bool textValue(Token* token, string* out) {
    TokenValue* value = token != nullptr ? token->getTokenValue() : nullptr;
    if (value == nullptr) return false;
    *out = value->toString();
    return true;
}

// A log or print file the user named, when it can be written safely: a
// symbolic link, a directory, a FIFO or device, or a file with a second
// name is refused with a message, as the writes would go elsewhere (or
// block); so is one of the kernel's own files (/proc, /sys), which takes
// lines as requests; and so are a name no file can be made at (a missing
// directory, a name too long) and a file there that the run cannot write
// (another user's, on a read-only file system), as the run would keep no
// log. The file layer checks again at every write.
bool logFileName(Token* token, string* out) {
    if (!textValue(token, out)) return false;
    if (FileIO::refusesForWriting(out->c_str())) {
        PRINT_MESSAGE(0x80003, out->c_str());
        return false;
    }
    if (FileIO::isKernelFile(out->c_str())) {
        PRINT_MESSAGE(0x80006, out->c_str());
        return false;
    }
    int error = FileIO::creationError(out->c_str());
    if (error != 0) {
        PRINT_MESSAGE(0x80004, out->c_str(), std::strerror(error));
        return false;
    }
    error = FileIO::writeError(out->c_str());
    if (error == 0) return true;
    PRINT_MESSAGE(0x80005, out->c_str(), std::strerror(error));
    return false;
}

}  // namespace

int VerbixManager::handleTokens(ArrayList<Token*>* tokens) {
    if (tokens == nullptr) return 0;
    int result = 0;
    for (ArrayListIterator<Token*> it(tokens, 0); !it.isDone(); it.next()) {
        Token* token = it.getCurrentItem();
        const unsigned short id = token->getTokenId();
        if (id < TOKEN_PAGE || id > TOKEN_NEWFILE) continue;
        token->setProcessedFlag(true);
        switch (id) {
            case TOKEN_PAGE: {
                // An optional number of lines (one byte: a larger number is
                // refused, not cut), 24 when none follows.
                unsigned char lines = kDefaultPageLines;
                ArrayListIterator<Token*> peek(tokens, it.getCurrentIndex());
                peek.next();
                if (!peek.isDone() && peek.getCurrentItem()->getTokenId() == TOKEN_NUMBER) {
                    Token* value = takeValue(it, TOKEN_NUMBER);
                    int n = 0;
                    if (intValue(value, &n)) {
                        if (!inByte(tokens, it.getCurrentIndex(), n)) return -1;
                        lines = static_cast<unsigned char>(n);
                    }
                }
                VxPrint::getInstance()->setPageBreakLineCount(lines);
                break;
            }
            case TOKEN_SILENT:
                DISABLE_SCREEN_OUTPUT();
                break;
            case TOKEN_SETDBGLEVEL: {
                int level = 0;
                if (intValue(takeValue(it, TOKEN_NUMBER), &level)) {
                    if (!inByte(tokens, it.getCurrentIndex(), level)) return -1;
                    VXLOG_SET_LEVEL(static_cast<unsigned char>(level));
                }
                break;
            }
            case TOKEN_LOGFILE:
            case TOKEN_APPLOGFILE: {
                Token* value = takeValue(it, TOKEN_ALPHANUM_CONSTANT);
                string name;
                if (logFileName(value, &name)) {
                    if (id == TOKEN_LOGFILE) {
                        VXAPPLOG_SET_FILE_NAME(name);
                    } else {
                        VxPrint::getInstance()->setFileName(name);
                    }
                } else if (value != nullptr) {
                    result = -1;
                }
                break;
            }
            case TOKEN_NOLOG:
                VXAPPLOG_SET_OPTION(LOG_OPTION_NONE);
                VXLOG_SET_OPTION(LOG_OPTION_NONE);
                DISABLE_FILE_OUTPUT();
                break;
            case TOKEN_NEWFILE:
                VXAPPLOG_SET_OPTION(LOG_OPTION_REWRITE);
                VXLOG_SET_OPTION(LOG_OPTION_REWRITE);
                break;
            default:
                break;
        }
    }
    return result;
}
