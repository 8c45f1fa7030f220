// The walk over the firmware's terminal log: chunks of at most 1016 bytes
// of text, read from offset 0 on, each printed as it comes. -FwTermLog
// -Dsply and the "Online History" of -AdpAlILog share it.
//
// A chunk is the reply of DCMD 0x01090200 (mailbox word 0: the byte
// offset) with 1024 bytes asked for: 4 bytes not read, the count of log
// bytes in the chunk (32 bits) and the text. The reply lands in a zeroed
// buffer of 1028 bytes, so that the text always ends in a NUL. A count of
// 1016 (the chunk full) means that more follows at offset + 1016.
//
// The firmware's figures are bounded: a count above what a chunk holds is
// taken as a full chunk, an offset that would wrap ends the walk, and so
// does a log past kMaxTotal bytes.
#ifndef TERMLOGWALK_H
#define TERMLOGWALK_H

#include <cstdint>

class CpController;

class TermLogWalk {
public:
    static constexpr std::uint32_t kAskLength = 1024;
    static constexpr std::uint32_t kBufferLength = 1028;
    static constexpr std::uint32_t kTextOffset = 8;
    static constexpr std::uint32_t kTextLength = kAskLength - kTextOffset;
    // No terminal log is larger: a walk that gets this far stops.
    static constexpr std::uint32_t kMaxTotal = 16u * 1024u * 1024u;

    // Reads one chunk of `length` bytes at `offset` into `buffer`; the
    // firmware status.
    typedef int (*ReadChunk)(void* context, std::uint32_t offset, std::uint8_t* buffer, std::uint32_t length);

    // The walk: each chunk's text printed with message 0x1; a failed read
    // prints message 0x36006 and ends the walk with its status (chunks
    // already printed stay). 0 when the log was read to its end; -1 when no
    // buffer could be had.
    static int walk(ReadChunk read, void* context);

    // Where a walk puts each chunk's text.
    typedef void (*TakeText)(void* sink, const char* text);
    // The walk's loop, each chunk's text handed to `take` as it comes and
    // no message printed: 0 when the log was read to its end, the status
    // of the read that failed (*readFailed then set), -1 when no buffer
    // could be had. The diagnostic report reads its log so before it
    // prints.
    static int walkTexts(ReadChunk read, void* context, TakeText take, void* sink, bool* readFailed);
    static int walkTexts(CpController* cpController, TakeText take, void* sink, bool* readFailed);
    // The walk over a controller's log.
    static int walk(CpController* cpController);

    // DCMD 0x01090200 with the offset in mailbox word 0: the firmware
    // status, -1 without a controller.
    static int sendTTYLogCmd(std::uint16_t length, std::uint32_t offset, std::uint8_t* buffer,
                             CpController* cpController);

    // The offset after a chunk whose count is `count`, or false when the
    // chunk was the last one (or the walk must stop).
    static bool nextOffset(std::uint32_t offset, std::uint32_t count, std::uint32_t* next);
};

#endif
