#include "VxUtil.h"

#include "FileIO.h"
#include "VxFormat.h"
#include "VxMessage.h"

#include <cstdarg>
#include <string>

void PRINT_MESSAGE(unsigned int mesgId, ...) {
    VxMessage message(mesgId);
    string* text = message.getMessageString();
    if (text == nullptr || text->length() == 0) {
        return;
    }
    std::va_list ap;
    va_start(ap, mesgId);
    std::string formatted = vxVFormat(text->c_str(), ap);
    va_end(ap);
    VxPrint::getInstance()->print(string(formatted.c_str()));
}

int FPRINT_MESSAGE(FileHandle* fp, unsigned int mesgId, ...) {
    VxMessage message(mesgId);
    string* text = message.getMessageString();
    if (text == nullptr || text->length() == 0) {
        return 0;
    }
    std::va_list ap;
    va_start(ap, mesgId);
    std::string formatted = vxVFormat(text->c_str(), ap);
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
