// The event-record renderer of the event-log file: any bytes as one event
// record (argument kind, lengths and counts, texts without an end, any time
// stamp), written to a file. The block must be written whole, start with
// its sequence-number line and never read past the record.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <unistd.h>

#include "AdpEventLogCp.h"
#include "FileIO.h"
#include "FuzzWorkDir.h"
#include "VxUtil.h"
#include "_CV_EVT_DETAIL.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (::chdir(FuzzWorkDir::path().c_str()) != 0) std::abort();
    DISABLE_SCREEN_OUTPUT();
    DISABLE_FILE_OUTPUT();
    // Summer time, so that the daylight-saving correction runs too.
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > sizeof(_CV_EVT_DETAIL)) return -1;
    // The record on the heap, exactly its size, so that a read past it is
    // caught; bytes the input leaves out are zero.
    std::unique_ptr<_CV_EVT_DETAIL> record(new _CV_EVT_DETAIL);
    std::memset(record.get(), 0, sizeof *record);
    std::memcpy(record.get(), data, size);

    const std::string path = FuzzWorkDir::path() + "/event.txt";
    FileHandle* file = FileIO::getInstance()->fopen(path.c_str(), "w");
    if (file == nullptr) std::abort();
    const int result = AdpEventLogCp::printEventDetail(record.get(), file);
    FileIO::getInstance()->fclose(file);
    if (result != 0) std::abort();

    const std::string text = FuzzWorkDir::readFile("event.txt");
    char head[32];
    std::snprintf(head, sizeof head, "\n\nseqNum: 0x%.8x\n", record->seqNum);
    if (text.compare(0, std::strlen(head), head) != 0) std::abort();
    return 0;
}
