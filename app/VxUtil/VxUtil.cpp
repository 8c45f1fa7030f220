/*
 * Turns message and error numbers into text and passes it to the print object, a caller's string
 * or an open file. The variadic functions start and end their own va_list and deliver the text
 * only after va_end. The output switches change one bit of the display value, so screen and file
 * are controlled independently.
 */
#include "VxUtil.h"

#include "FileIO.h"
#include "VxFormat.h"
#include "VxMessageTable.h"

#include <cstdarg>
#include <string>

namespace {

// The catalogue's text of `mesgId` formatted with `ap`, into `out`; false
// when the id has no text (or an empty one). Looked up in place: a page
// prints hundreds of messages.
bool formatMessage(unsigned int mesgId, std::va_list ap, std::string& out) {
    char const* text = VxMessageTable::find(mesgId);
    if (text == nullptr || *text == '\0') {
        return false;
    }
    // This uses up `ap`: afterwards the caller may only end it.
    out = vxVFormat(text, ap);
    return true;
}

}  // namespace

void PRINT_MESSAGE(unsigned int mesgId, ...) {
    std::va_list ap;
    va_start(ap, mesgId);
    std::string formatted;
    const bool found = formatMessage(mesgId, ap, formatted);
    va_end(ap);
    if (found) VxPrint::getInstance()->print(string(formatted.c_str()));
}

void APPEND_MESSAGE(std::string& text, unsigned int mesgId, ...) {
    std::va_list ap;
    va_start(ap, mesgId);
    std::string formatted;
    const bool found = formatMessage(mesgId, ap, formatted);
    va_end(ap);
    if (found) text += formatted.c_str();
}

int FPRINT_MESSAGE(FileHandle* fp, unsigned int mesgId, ...) {
    std::va_list ap;
    va_start(ap, mesgId);
    std::string formatted;
    const bool found = formatMessage(mesgId, ap, formatted);
    va_end(ap);
    if (!found) {
        return 0;
    }
    // Written as data: a % in the formatted text is not interpreted again.
    return FileIO::getInstance()->fprintf(fp, "%s", formatted.c_str()) == -1 ? -1 : 0;
}

void VX_PRINT(string const& printString) { VxPrint::getInstance()->print(printString); }

void ENABLE_FILE_OUTPUT() {
    VxPrint* p = VxPrint::getInstance();
    // Sets bit 1 and keeps the rest: 1 (screen only) becomes 3, and 3 stays 3.
    p->setDisplayValue(static_cast<unsigned char>(p->getDisplayValue() | VxPrint::kFile));
}

void DISABLE_FILE_OUTPUT() {
    VxPrint* p = VxPrint::getInstance();
    p->setDisplayValue(static_cast<unsigned char>(p->getDisplayValue() & ~VxPrint::kFile));
}

void DISABLE_SCREEN_OUTPUT() {
    VxPrint* p = VxPrint::getInstance();
    // Clears bit 0 only: 3 becomes 2, so the copy to the print file goes on while the screen is
    // silent.
    p->setDisplayValue(static_cast<unsigned char>(p->getDisplayValue() & ~VxPrint::kScreen));
}

void SET_PRINT_ERROR(int errorNumber, ...) {
    // Recorded before the text is looked up, so that getErrorNumber() also reports an error that
    // has no text to print.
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
