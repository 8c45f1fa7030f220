#include "TermLogWalk.h"

#include <cstring>
#include <memory>
#include <new>

#include "CpController.h"
#include "FwCalls.h"
#include "VxUtil.h"

namespace {

int readFromController(void* context, std::uint32_t offset, std::uint8_t* buffer, std::uint32_t length) {
    return TermLogWalk::sendTTYLogCmd(static_cast<std::uint16_t>(length), offset, buffer,
                                      static_cast<CpController*>(context));
}

// Prints each text, keeping whether the last one left a line open.
void printText(void* sink, const char* text) {
    PRINT_MESSAGE(0x1, text);
    const std::size_t length = std::strlen(text);
    if (length != 0) *static_cast<bool*>(sink) = text[length - 1] != '\n';
}

}  // namespace

int TermLogWalk::sendTTYLogCmd(std::uint16_t length, std::uint32_t offset, std::uint8_t* buffer,
                               CpController* cpController) {
    Controller* controller = cpController != nullptr ? cpController->getController() : nullptr;
    if (controller == nullptr) return -1;
    return fw::readSized<FwCmd::kCtrlGetTtyLog>(controller, buffer, length, {offset});
}

bool TermLogWalk::nextOffset(std::uint32_t offset, std::uint32_t count, std::uint32_t* next) {
    if (count < kTextLength) return false;
    // A count past the chunk's room is a full chunk; a chunk at the end of
    // the offsets, or past the largest log, is the last.
    const std::uint64_t after = std::uint64_t(offset) + kTextLength;
    if (after + kTextLength > kMaxTotal) return false;
    *next = static_cast<std::uint32_t>(after);
    return true;
}

int TermLogWalk::walkTexts(ReadChunk read, void* context, TakeText take, void* sink, bool* readFailed) {
    *readFailed = false;
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[kBufferLength]);
    if (!buffer) return -1;
    std::uint32_t offset = 0;
    for (;;) {
        std::memset(buffer.get(), 0, kBufferLength);
        const int status = read(context, offset, buffer.get(), kAskLength);
        if (status != 0) {
            *readFailed = true;
            return status;
        }
        // The text ends at the buffer's last bytes at the latest, which the
        // read never reaches.
        take(sink, reinterpret_cast<const char*>(buffer.get() + kTextOffset));
        std::uint32_t count = 0;
        std::memcpy(&count, buffer.get() + 4, sizeof count);
        if (!nextOffset(offset, count, &offset)) return 0;
    }
}

int TermLogWalk::walkTexts(CpController* cpController, TakeText take, void* sink, bool* readFailed) {
    return walkTexts(&readFromController, cpController, take, sink, readFailed);
}

int TermLogWalk::walk(ReadChunk read, void* context) {
    bool readFailed = false;
    bool lineOpen = false;
    const int status = walkTexts(read, context, &printText, &lineOpen, &readFailed);
    // The failure stands on a line of its own, not after a text cut short.
    if (readFailed && lineOpen) PRINT_MESSAGE(0x2);
    if (readFailed) PRINT_MESSAGE(0x36006);
    return status;
}

int TermLogWalk::walk(CpController* cpController) { return walk(&readFromController, cpController); }
