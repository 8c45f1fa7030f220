// Help printers of AppVersionCp: each walks its table of line formats
// (helpData.h), fills in the program name and prints one line at a time.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "AppVersionCp.h"
#include "HostPlatform.h"
#include "VxUtil.h"
#include "helpData.h"

namespace {

// Every line is formatted into a buffer of the message layer's size.
const std::size_t kLineBufferSize = 2048;

}  // namespace

void AppVersionCp::printLines(const HelpData::Line* lines, std::size_t count, const char* name, bool harbel) {
    char buffer[kLineBufferSize];
    for (std::size_t i = 0; i < count; ++i) {
        if (!HelpData::isShown(lines[i].when, harbel, hostPlatform().solarisHelp)) {
            continue;
        }
        // The program name is the only argument; a format without "%s"
        // ignores it (and still turns "%%" into '%').
        std::snprintf(buffer, sizeof buffer, lines[i].format, name);
        PRINT_MESSAGE(0x1, buffer);
    }
}

void AppVersionCp::printEntry(const HelpData::Entry& entry, const char* name) {
    printLines(entry.lines, entry.count, name, oem_ == kOemHarbel);
}

void AppVersionCp::printHelp(unsigned char oem) {
    printLines(HelpData::kGeneral, HelpData::kGeneralCount, programName(oem), oem == kOemHarbel);
}

#define BREVANT_HELP_ENTRY(n) \
    void AppVersionCp::printHelp_##n(char* name) { printEntry(HelpData::n, name); }
BREVANT_HELP_ENTRIES
#undef BREVANT_HELP_ENTRY

void AppVersionCp::printHelp_QTOH(char* name, char* word) {
    for (std::size_t i = 0; i < kHostCacheWordCount; ++i) {
        if (std::strcmp(word, kHostCacheWords[i].word) == 0) {
            (this->*kHostCacheWords[i].printer)(name);
            return;
        }
    }
}

int AppVersionCp::printHelpWord(const char* word, char* name) {
    // One leading '-' is dropped, the rest compared in upper case. The word
    // may be of any length; one longer than every table word matches none.
    if (*word == '-') {
        ++word;
    }
    std::string converted(word);
    for (std::string::size_type i = 0; i < converted.size(); ++i) {
        converted[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(converted[i])));
    }
    for (std::size_t i = 0; i < kHelpWordCount; ++i) {
        const HelpWordRow& row = kHelpWords[i];
        if (converted != row.word) {
            continue;
        }
        switch (row.kind) {
            case HelpWordEntry:
                (this->*row.printer)(name);
                break;
            case HelpWordHostCache: {
                std::string copy(converted);
                printHelp_QTOH(name, &copy[0]);
                break;
            }
            case HelpWordGeneral:
                printHelp(oem_);
                break;
        }
        return 0;
    }
    std::string invalid = "Invalid input at or near token     " + converted + "\n";
    PRINT_MESSAGE(0x1, invalid.c_str());
    PRINT_MESSAGE(0x1, "Use -help to know command name\n");
    return -1;
}
