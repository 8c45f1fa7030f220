// The CSV writer of the performance-monitor results: any bytes as one
// results buffer (sizes and counts naming entries past its end, a list at
// any offset), written to a file. The writer must never read past the
// buffer and must end every result set with three empty lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <unistd.h>

#include "FileIO.h"
#include "FuzzWorkDir.h"
#include "PerfMonCp.h"
#include "VxUtil.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (::chdir(FuzzWorkDir::path().c_str()) != 0) std::abort();
    DISABLE_SCREEN_OUTPUT();
    DISABLE_FILE_OUTPUT();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 65536) return -1;
    // The buffer on the heap, exactly the input's size, so that a read past
    // it is caught.
    std::unique_ptr<std::uint8_t[]> results(new std::uint8_t[size == 0 ? 1 : size]);
    if (size != 0) std::memcpy(results.get(), data, size);

    const std::string path = FuzzWorkDir::path() + "/results.csv";
    FileHandle* file = FileIO::getInstance()->fopen(path.c_str(), "w");
    if (file == nullptr) std::abort();
    const int result = PerfMonCp::SaveFileFormatCSV(results.get(), file, static_cast<std::uint32_t>(size));
    FileIO::getInstance()->fclose(file);
    if (result != 0) std::abort();

    const std::string text = FuzzWorkDir::readFile("results.csv");
    if (text.size() < 3 || text.compare(text.size() - 3, 3, "\n\n\n") != 0) std::abort();
    if (text.compare(0, 13, "CACHE METRICS") != 0) std::abort();
    return 0;
}
