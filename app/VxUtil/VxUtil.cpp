#include "VxUtil.h"

#include "FileIO.h"
#include "VxFormat.h"
#include "VxMessageTable.h"

#include <cstdarg>
#include <string>

namespace {

// The catalogue's text of `mesgId`, or null when it has none (or an empty
// one): looked up in place, a page prints hundreds of messages.
char const* messageText(unsigned int mesgId) {
    char const* text = VxMessageTable::find(mesgId);
    return text != nullptr && *text != '\0' ? text : nullptr;
}

}  // namespace

void PRINT_MESSAGE(unsigned int mesgId, ...) {
    char const* text = messageText(mesgId);
    if (text == nullptr) {
        return;
    }
    std::va_list ap;
    va_start(ap, mesgId);
    std::string formatted = vxVFormat(text, ap);
    va_end(ap);
    VxPrint::getInstance()->print(string(formatted.c_str()));
}

void APPEND_MESSAGE(std::string& text, unsigned int mesgId, ...) {
    char const* format = messageText(mesgId);
    if (format == nullptr) {
        return;
    }
    std::va_list ap;
    va_start(ap, mesgId);
    std::string formatted = vxVFormat(format, ap);
    va_end(ap);
    text += formatted.c_str();
}

int FPRINT_MESSAGE(FileHandle* fp, unsigned int mesgId, ...) {
    char const* text = messageText(mesgId);
    if (text == nullptr) {
        return 0;
    }
    std::va_list ap;
    va_start(ap, mesgId);
    std::string formatted = vxVFormat(text, ap);
    va_end(ap);
    // Written as data: a % in the formatted text is not interpreted again.
    return FileIO::getInstance()->fprintf(fp, "%s", formatted.c_str()) == -1 ? -1 : 0;
}

void VX_PRINT(string const& printString) { VxPrint::getInstance()->print(printString); }

void ENABLE_FILE_OUTPUT() {
    VxPrint* p = VxPrint::getInstance();
    p->setDisplayValue(static_cast<unsigned char>(p->getDisplayValue() | VxPrint::kFile));
}

void DISABLE_FILE_OUTPUT() {
    VxPrint* p = VxPrint::getInstance();
    p->setDisplayValue(static_cast<unsigned char>(p->getDisplayValue() & ~VxPrint::kFile));
}

void DISABLE_SCREEN_OUTPUT() {
    VxPrint* p = VxPrint::getInstance();
    p->setDisplayValue(static_cast<unsigned char>(p->getDisplayValue() & ~VxPrint::kScreen));
}

void SET_PRINT_ERROR(int errorNumber, ...) {
    VxError::setErrorNumber(errorNumber);
    string const& text = VxError::getErrorString(errorNumber);
    if (text.length() == 0) {
        return;
    }
    std::va_list ap;
    va_start(ap, errorNumber);
    std::string formatted = vxVFormat(text.c_str(), ap);
    va_end(ap);
    VxError::printErrorString(string(formatted.c_str()));
}
