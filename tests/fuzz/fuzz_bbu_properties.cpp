// The battery properties file reader: any text as the file, read through
// the program's opener and applied to a battery's properties. The first
// byte chooses the battery (its type, whether it learns transparently,
// whether it offers battery modes), the next 32 the properties as read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "BbuPropertiesFile.h"
#include "FileIO.h"
#include "FuzzWorkDir.h"
#include "VxUtil.h"
#include "_CV_BBU_STATUS.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (::chdir(FuzzWorkDir::path().c_str()) != 0) std::abort();
    DISABLE_SCREEN_OUTPUT();
    DISABLE_FILE_OUTPUT();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 + sizeof(_CV_BBU_PROPERTIES) || size > (1u << 17)) return -1;
    const BbuPropertiesFile::Battery battery = {static_cast<std::uint8_t>(data[0] & 7), (data[0] & 8) != 0,
                                                (data[0] & 16) != 0};
    _CV_BBU_PROPERTIES read;
    std::memcpy(&read, data + 1, sizeof read);
    const std::string text(reinterpret_cast<const char*>(data + 1 + sizeof read), size - 1 - sizeof read);

    FuzzWorkDir::writeFile("bbu.txt", text);
    FileHandle* file = BbuPropertiesFile::open("bbu.txt");
    if (file == nullptr) std::abort();
    _CV_BBU_PROPERTIES properties = read;
    const BbuPropertiesFile::Result result = BbuPropertiesFile::apply(file, battery, &properties);
    FileIO::getInstance()->fclose(file);

    if (result != BbuPropertiesFile::kApplied) {
        // A refused file changes nothing.
        if (std::memcmp(&properties, &read, sizeof read) != 0) std::abort();
        if (result == BbuPropertiesFile::kUnreadable &&
            text.size() <= static_cast<std::size_t>(BbuPropertiesFile::kMaxFileSize))
            std::abort();
        return 0;
    }
    // Only the three fields of the file change, each to a value it may hold.
    if (std::memcmp(&properties, &read, offsetof(_CV_BBU_PROPERTIES, learnDelayInterval)) != 0) std::abort();
    if (std::memcmp(properties.reserved, read.reserved, sizeof read.reserved) != 0) std::abort();
    if (properties.autoLearnMode != read.autoLearnMode &&
        (properties.autoLearnMode > 2 || (battery.transparentLearns && properties.autoLearnMode == 2)))
        std::abort();
    if (properties.bbuMode != read.bbuMode &&
        (properties.bbuMode == 0 || !battery.selectableModes || battery.type != _CV_BBU_STATUS::kKelvra08))
        std::abort();
    // The same text through the string reader gives the same properties.
    _CV_BBU_PROPERTIES again = read;
    if (BbuPropertiesFile::applyText(text, battery, &again) != result ||
        std::memcmp(&again, &properties, sizeof again) != 0)
        std::abort();
    return 0;
}
