// The settings file reader and the settings it programs: any text as the
// file, applied to a manufacturing defaults record. The first four bytes
// choose the controller's stripe-size options, its headless-BIOS bit and the
// record length the firmware reports.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "AdpSettingsQrvCp.h"
#include "FileIO.h"
#include "SettingsFileReader.h"
#include "FuzzWorkDir.h"
#include "VxUtil.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Messages and log lines go nowhere; anything else lands in the work directory.
    if (::chdir(FuzzWorkDir::path().c_str()) != 0) std::abort();
    DISABLE_SCREEN_OUTPUT();
    DISABLE_FILE_OUTPUT();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4 || size > 1 << 16) return -1;
    _CV_CTRL_INFO info;
    std::memset(&info, 0, sizeof info);
    info.stripeSizeOptionsMin = data[0] & 0x0F;
    info.stripeSizeOptionsMax = data[0] >> 4;
    info.adapterOperations2 = (data[1] & 1u) << 18;
    const unsigned recordLength = data[2] & 1 ? 64 : sizeof(_CV_MFC_DEFAULTS);
    _CV_MFC_DEFAULTS record;
    std::memset(&record, data[3], sizeof record);

    FuzzWorkDir::writeFile("settings.txt", std::string(reinterpret_cast<const char*>(data + 4), size - 4));
    FileHandle* file = FileIO::getInstance()->fopen((FuzzWorkDir::path() + "/settings.txt").c_str(), "r");
    if (file == nullptr) std::abort();
    AdpSettingsQrvCp::Refusal refusal;
    const int result = AdpSettingsQrvCp::applyFile(file, &record, recordLength, info, &refusal);
    FileIO::getInstance()->fclose(file);
    if (result != 0 && result != 3) std::abort();
    // Every refusal names what it refuses: a key, or a line (its number and
    // its first characters) where the line has no key.
    if (result == 3 && refusal.key.empty() &&
        (refusal.line == 0 || refusal.lineStart.empty() ||
         refusal.lineStart.size() > SettingsFileReader::kLineStartLength))
        std::abort();
    return 0;
}
