// The host's part of the diagnostic report on Linux: the host's own date,
// system, memory, driver and processor lines; nothing is read through the
// controller for them.
#include "AdpAlIInLogCp.h"
#include "LinuxHostInfo.h"
#include "PageWriter.h"

namespace {

using Page = PageWriter;

}  // namespace

void AdpAlIInLogCp::readHost(CpController*) {}

void AdpAlIInLogCp::printHostLines() {
    LinuxHostInfo::printDateTime();
    LinuxHostInfo::printOsInfo(true);
    LinuxHostInfo::printMemoryInfo();
    LinuxHostInfo::printOsInfo(false);
    LinuxHostInfo::printDriverInfo();
    Page::newline();
    LinuxHostInfo::printProcessorInfo();
    Page::newline();
    Page::newline();
}

void AdpAlIInLogCp::printClosingDate() { LinuxHostInfo::printDateTime(); }
