/*
 * Gathers host facts from sysfs, /proc, the clock and a driver device node and turns them into
 * labelled text, either printed or written to a caller's buffer. The driver-version and
 * kernel-version readers feed both forms, so a change in one shows in both. Processor and memory
 * lines are filtered out of their /proc files and cut at fixed offsets. Paths go through HostFiles
 * at each use, so a test root must be set before the call it should affect.
 */
#include "LinuxHostInfo.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "HostFiles.h"
#include "VxFormat.h"
#include "VxUtil.h"

namespace {

const char kDriverName[] = "corvane_sas";
const char kSysfsVersion[] = "/sys/bus/pci/drivers/corvane_sas/version";
const char kIoctlNode[] = "/dev/corvane_sas_ioctl";
// Bits 16 to 29 hold the reply size, 0x60 = 96, so this has to change together with kReplySize or
// the driver could write past the buffer.
const unsigned long kDriverVersionRequest = 0x80604D07UL;  // read, 96 bytes, 'M', 7

// The driver's version reply: the release date at 0, the version at 32.
const std::size_t kReplySize = 96;
const std::size_t kDateOffset = 0;
const std::size_t kVersionOffset = 32;

void printText(const std::string& text) { PRINT_MESSAGE(0x1, text.c_str()); }

std::string skipBlanks(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return s.substr(i);
}

}  // namespace

void LinuxHostInfo::setRootForTest(const std::string& root) { HostFiles::setRootForTest(root); }

std::string LinuxHostInfo::hostPath(const char* path) { return HostFiles::textPath(path); }

// False only when the file cannot be opened; an empty file still succeeds with an empty version.
// The 20-byte buffer keeps at most 19 characters.
bool LinuxHostInfo::readDriverVersion(std::string* version) {
    std::FILE* fp = std::fopen(hostPath(kSysfsVersion).c_str(), "r");
    if (fp == nullptr) return false;
    char line[20] = {0};
    if (std::fgets(line, sizeof line, fp) == nullptr) line[0] = '\0';
    std::fclose(fp);
    // Only the line's own newline is dropped; a version that fills the
    // buffer keeps its last character.
    std::size_t n = std::strlen(line);
    if (n > 0 && line[n - 1] == '\n') line[n - 1] = '\0';
    *version = line;
    return true;
}

bool LinuxHostInfo::readKernelVersion(std::string* text) {
    std::FILE* fp = std::fopen(hostPath("/proc/version").c_str(), "r");
    if (fp == nullptr) return false;
    char buffer[256] = {0};
    // One byte is held back for the terminator. Text such as "Linux version 5.4.0 (..." is then
    // cut at the parenthesis and keeps the blank before it.
    std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, fp);
    std::fclose(fp);
    buffer[n] = '\0';
    char* paren = std::strchr(buffer, '(');
    if (paren != nullptr) *paren = '\0';
    *text = buffer;
    return true;
}

// A file that cannot be opened fails the first getline and gives an empty result, which the
// callers' length checks catch.
std::string LinuxHostInfo::matchingLines(const char* path, const char* word) {
    std::ifstream in(hostPath(path));
    std::string result;
    std::string line;
    while (std::getline(in, line)) {
        if (line.find(word) != std::string::npos) result += line + "\n";
    }
    return result;
}

void LinuxHostInfo::printDriverInfo() {
    std::string version;
    if (!readDriverVersion(&version)) return;
    printText(std::string("Driver Name:        ") + kDriverName);
    PRINT_MESSAGE(0x2);
    printText("Driver Version:     " + version);
}

void LinuxHostInfo::printProcessorInfo() {
    // Past "model name", the tab and the colon of the first matching line,
    // one line of at most 254 characters, leading blanks skipped.
    std::string lines = matchingLines("/proc/cpuinfo", "model name");
    if (lines.size() <= 12) return;
    std::string rest = lines.substr(12);
    std::size_t nl = rest.find('\n');
    // The newline stays in the piece, which is why the format below adds none; a line cut to 254
    // characters loses it.
    std::string line = rest.substr(0, nl == std::string::npos ? rest.size() : nl + 1);
    if (line.size() > 254) line.resize(254);
    printText(vxFormat("%-20s%s", "Processor:", skipBlanks(line).c_str()));
}

void LinuxHostInfo::printMemoryInfo() {
    // Past "MemTotal:" and one blank, exactly 15 bytes, leading blanks
    // skipped.
    std::string lines = matchingLines("/proc/meminfo", "MemTotal");
    if (lines.size() <= 10) return;
    // The 15 bytes are counted before blanks are skipped: with six leading blanks, nine characters
    // remain.
    std::string value = lines.substr(10, 15);
    printText(vxFormat("%-20s%s\n", "Physical Memory:", skipBlanks(value).c_str()));
}

void LinuxHostInfo::printOsInfo(bool operatingSystemLabel) {
    std::string text;
    if (!readKernelVersion(&text)) return;
    printText(vxFormat("%-20s%s\n", operatingSystemLabel ? "Operating System:" : "Operating Version:", text.c_str()));
}

std::string LinuxHostInfo::formatDateTime(const std::tm& localTime) {
    std::tm t = localTime;
    // 12-hour clock: 0 is 12 AM, 1 to 11 AM, 12 PM, 13 to 23 are 1 to 11 PM.
    const char* marker = t.tm_hour >= 12 ? "PM" : "AM";
    // The marker is taken first because this overwrites the hour: 15 becomes 3 with PM, 0 becomes
    // 12 with AM, and 12 stays.
    if (t.tm_hour > 12) t.tm_hour -= 12;
    if (t.tm_hour == 0) t.tm_hour = 12;
    char text[64] = {0};
    std::strftime(text, sizeof text, "%a %b %e %H:%M:%S", &t);
    // A date such as "Mon Jan  5 03:04:05" is exactly 19 characters; longer names in another
    // locale would be cut.
    return vxFormat("%-20s%.19s %s\n", "Date/Time:", text, marker);
}

void LinuxHostInfo::printDateTime() {
    std::time_t now = HostFiles::now();
    std::tm local;
    if (localtime_r(&now, &local) == nullptr) return;
    printText(formatDateTime(local));
}

int LinuxHostInfo::printDriverVersionByIoctl() {
    int fd = ::open(HostFiles::devicePath(kIoctlNode).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    unsigned char reply[kReplySize] = {0};
    // Printing starts only after this succeeds, so a failure leaves no heading without values.
    int rc = ::ioctl(fd, kDriverVersionRequest, reply);
    ::close(fd);
    if (rc == -1) return 0;
    // Both texts are bounded by their fields, whether or not the driver
    // terminated them.
    std::string date(reinterpret_cast<const char*>(reply + kDateOffset),
                     strnlen(reinterpret_cast<const char*>(reply + kDateOffset), kVersionOffset - kDateOffset));
    std::string version(reinterpret_cast<const char*>(reply + kVersionOffset),
                        strnlen(reinterpret_cast<const char*>(reply + kVersionOffset), kReplySize - kVersionOffset));
    printText("\t\tDRIVER VERSION:");
    PRINT_MESSAGE(0x2);
    printText("\t\t");
    PRINT_MESSAGE(0xA);
    PRINT_MESSAGE(0x2);
    printText("Driver Version:        " + version);
    PRINT_MESSAGE(0x2);
    printText("Release Date:     " + date);
    PRINT_MESSAGE(0x2);
    return 0;
}

void LinuxHostInfo::getSummaryDriverVersion(char* buffer, std::size_t size) {
    if (buffer == nullptr || size == 0) return;
    // Emptied first so that an early return leaves a valid empty string; snprintf later truncates
    // to the given size.
    buffer[0] = '\0';
    std::string version;
    if (!readDriverVersion(&version)) return;
    std::snprintf(buffer, size, "%s%s\n", "\tDriver Version: ", version.c_str());
}

void LinuxHostInfo::getSummaryOsInfo(char* buffer, std::size_t size, bool operatingSystemLabel) {
    if (buffer == nullptr || size == 0) return;
    buffer[0] = '\0';
    std::string text;
    if (!readKernelVersion(&text)) return;
    // The tab counts as one of the 20 columns, so the first label gets two blanks of padding and
    // the second gets one.
    std::snprintf(buffer, size, "%-20s%s\n",
                  operatingSystemLabel ? "\tOperating System:" : "\tOperating Version:", text.c_str());
}
