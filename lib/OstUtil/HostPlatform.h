// What the program does differently on the hosts it is built for, asked by
// every layer instead of testing the build with #if. One definition per
// host, chosen by the build: lib/OstUtil/linux/HostPlatformLinux.cpp and
// lib/OstUtil/solaris/HostPlatformSolaris.cpp. What only one host can do
// at all (its controller access, its curses screens, its Linux-only
// commands) lives in files of that host's folders instead.
#ifndef HOSTPLATFORM_H
#define HOSTPLATFORM_H

struct HostPlatform {
    // The print file when none is named, and whether the built-in one is
    // created private to the user.
    const char* printFile;
    bool privatePrintFile;
    // The application and debug logs when none is named (they may be one
    // file), and whether the built-in ones are created private.
    const char* appLogFile;
    const char* debugLogFile;
    bool privateLogFiles;
    // The pager waits for a key read from the keyboard (true) or for the
    // next character of its input (false).
    bool pagerReadsKey;
    // The help listings show the lines marked for the Solaris build.
    bool solarisHelp;
    // Deleting a logical drive or clearing the configuration refuses a
    // drive that holds the operating system unless forced.
    bool guardsOsDrives;
    // The second OEM's program prints its own banner.
    bool oemBanner;
    // Commands show live progress displays on the terminal.
    bool liveProgress;
    // The directory of the host-wide controller locks.
    const char* lockDir;
};

// The host this program is built for.
const HostPlatform& hostPlatform();

#endif
