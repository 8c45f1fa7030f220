// The terminal log's chunk walk: any bytes as the firmware's chunks, 1024
// bytes a read (count field, text without an end, counts of any size), the
// input's end as a failed read or an endless log. The walk must end, ask
// for no offset past the largest log, and never read past a chunk.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "FuzzWorkDir.h"
#include "TermLogWalk.h"
#include "VxUtil.h"

namespace {

struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    std::uint32_t reads = 0;
    std::uint32_t lastOffset = 0;
};

int readChunk(void* context, std::uint32_t offset, std::uint8_t* buffer, std::uint32_t length) {
    Input* in = static_cast<Input*>(context);
    if (length != TermLogWalk::kAskLength) std::abort();
    if (in->reads > 0 && offset <= in->lastOffset) std::abort();
    if (std::uint64_t(offset) + TermLogWalk::kTextLength > TermLogWalk::kMaxTotal) std::abort();
    in->lastOffset = offset;
    ++in->reads;
    if (in->at >= in->size) {
        // Past the input: the first byte decides whether the firmware fails
        // or claims a full chunk for ever.
        if (in->size > 0 && (in->data[0] & 1)) return 3;
        const std::uint32_t full = TermLogWalk::kTextLength;
        std::memcpy(buffer + 4, &full, sizeof full);
        return 0;
    }
    const std::size_t n = in->size - in->at < length ? in->size - in->at : length;
    std::memcpy(buffer, in->data + in->at, n);
    in->at += n;
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (::chdir(FuzzWorkDir::path().c_str()) != 0) std::abort();
    DISABLE_SCREEN_OUTPUT();
    DISABLE_FILE_OUTPUT();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64u * TermLogWalk::kAskLength) return -1;
    Input in{data, size};
    const int result = TermLogWalk::walk(&readChunk, &in);
    if (result != 0 && result != 3) std::abort();
    if (in.reads > TermLogWalk::kMaxTotal / TermLogWalk::kTextLength + 1) std::abort();
    return 0;
}
