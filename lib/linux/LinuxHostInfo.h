// What the Linux build tells about the host besides the controller: the
// kernel driver's name and version, the processor, the physical memory, the
// kernel version and the local date and time. The diagnostic log, the
// version command and the configuration summary print these lines.
#ifndef LINUXHOSTINFO_H
#define LINUXHOSTINFO_H

#include <cstddef>
#include <ctime>
#include <string>

class LinuxHostInfo {
public:
    // "Driver Name:        corvane_sas", a newline, "Driver Version:     "
    // and the sysfs version (the caller supplies the final newline).
    // Nothing when the sysfs file is missing.
    static void printDriverInfo();
    // "Processor:" in 20 columns and the first processor model line.
    static void printProcessorInfo();
    // "Physical Memory:" in 20 columns and the total memory value.
    static void printMemoryInfo();
    // "Operating System:" (flag set) or "Operating Version:" (flag clear) in
    // 20 columns and the kernel version text up to its first "(".
    static void printOsInfo(bool operatingSystemLabel);
    // "Date/Time:" in 20 columns, the local date and time on the 12-hour
    // clock and its AM/PM marker.
    static void printDateTime();
    // The driver block of the version command, from the driver's ioctl
    // node; prints nothing when the node is missing. Always 0.
    static int printDriverVersionByIoctl();

    // Summary forms: fill the caller's buffer (empty when the source is
    // missing) instead of printing.
    static void getSummaryDriverVersion(char* buffer, std::size_t size);
    static void getSummaryOsInfo(char* buffer, std::size_t size, bool operatingSystemLabel);

    // The date line for a given local time (without printing).
    static std::string formatDateTime(const std::tm& localTime);

    // Tests only: a directory that stands for "/" when the host files are
    // opened (sysfs, /proc and /dev; HostFiles). Empty restores the real
    // root.
    static void setRootForTest(const std::string& root);

private:
    LinuxHostInfo();
    static std::string hostPath(const char* path);
    static bool readDriverVersion(std::string* version);
    static bool readKernelVersion(std::string* text);
    // The lines of a /proc file that contain a word, each with its newline,
    // as a filtering pipeline over the file would give them.
    static std::string matchingLines(const char* path, const char* word);
};

#endif
