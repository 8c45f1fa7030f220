// tarnsim-fwimage: makes firmware images that the simulated controller
// (libtarnlib.so from sim/) takes, to try -AdpFwFlash and -PdFwDownload.
//
//   tarnsim-fwimage -p PACKAGE -v VERSION -o FILE           controller firmware (-AdpFwFlash)
//   tarnsim-fwimage -t 1 -v VERSION -o FILE                 cache-backup module (-AdpFwFlash -FWTYPE 1)
//   tarnsim-fwimage -t drive -v REVISION -o FILE            drive firmware (-PdFwDownload)
//
// A controller image is two 64 KiB blocks whose first header carries the
// simulated controller's image family ("CVR0"), the component name "APP ",
// the firmware version text and an environment block with the package
// version (PACKAGE=...); the program flashes it when it is newer than what
// the controller runs (the built-in controller runs 3.140.05-2170 of
// package 12.4.0-0031). A module image is one block and 100 bytes with a
// "QVMC" header and the module version (the built-in module runs 1.07). A
// drive image is one block naming the revision (SimDriveImage.h); a
// simulated drive takes it when its state file names this file as its
// `firmware` `imageFile` (see sim/machines/degraded.json) and then reports
// the revision the image names.
//
// Versions are checked as a controller or drive would take them: a
// controller's and a module's version are numbers separated by '.' or '-'
// (as the program compares them; it flashes only what is newer), that fit
// their records, and a drive's revision is 1 to 4 characters. A wrong
// command line (an option given twice too) says what was wrong, then the
// usage, and ends with 2; -h and --help print the usage on standard output
// and end with 0.
//
// The file is created new or replaced, never written through a link: a
// link in its place is refused (status 1).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "SimDriveImage.h"

namespace {

constexpr std::uint32_t kBlock = 65536;
constexpr std::uint32_t kFamilyCvr0 = 0x30525643u;  // "CVR0" read as a little-endian word
// Offsets in a component header.
constexpr std::uint32_t kNameAt = 16, kFlashSizeAt = 24, kVersionOffsetAt = 28, kEnvironmentOffsetAt = 40;
constexpr std::uint32_t kVersionText = 128, kEnvironment = 256;
constexpr std::size_t kMaxText = 63;

void put32(std::vector<unsigned char>& b, std::uint32_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
void putText(std::vector<unsigned char>& b, std::uint32_t at, const std::string& s) {
    std::memcpy(&b[at], s.data(), s.size());
}

// One component header at offset 0 covering the whole image.
void header(std::vector<unsigned char>& b, const char* name, const std::string& version,
            const std::vector<std::string>& environment) {
    put32(b, 0, kFamilyCvr0);
    std::memcpy(&b[kNameAt], name, 4);
    put32(b, kFlashSizeAt, static_cast<std::uint32_t>(b.size()));
    put32(b, kVersionOffsetAt, kVersionText);
    put32(b, kEnvironmentOffsetAt, kEnvironment);
    putText(b, kVersionText, version);
    std::uint32_t at = kEnvironment + 4;
    for (const std::string& e : environment) {
        putText(b, at, e);
        at += static_cast<std::uint32_t>(e.size()) + 1;
    }
    put32(b, kEnvironment, at - (kEnvironment + 4));
}

const char kUsage[] =
    "usage: tarnsim-fwimage -p PACKAGE -v VERSION -o FILE    controller firmware (-AdpFwFlash)\n"
    "       tarnsim-fwimage -t 1 -v VERSION -o FILE          cache-backup module (-AdpFwFlash -FWTYPE 1)\n"
    "       tarnsim-fwimage -t drive -v REVISION -o FILE     drive firmware (-PdFwDownload)\n"
    "       tarnsim-fwimage -h | --help                      this text\n"
    "e.g.   tarnsim-fwimage -p 12.5.0-0007 -v 3.150.00-2300 -o fw.rom\n";

// A wrong command line: what was wrong, then the usage, on standard error.
int wrong(const std::string& what) {
    std::fprintf(stderr, "tarnsim-fwimage: %s\n%s", what.c_str(), kUsage);
    return 2;
}

// Longest versions the controller and the module report (their records'
// fields); a drive's revision is at most tarnsim::kDriveImageMaxRevision.
constexpr std::size_t kMaxFirmwareVersion = 31, kMaxModuleVersion = 8;

// Empty when `s` is a version the program can compare and a controller can
// be running an older one of: numbers of at most 65535 separated by '.' or
// '-' ("3.150.00-2300"), not all of them 0, at most `longest` characters;
// else what is wrong with it.
std::string numberedVersionFault(const std::string& s, std::size_t longest) {
    if (s.size() > longest) return "is longer than " + std::to_string(longest) + " characters";
    bool nonZero = false;
    std::size_t at = 0;
    for (;;) {
        const std::size_t from = at;
        unsigned long value = 0;
        while (at < s.size() && s[at] >= '0' && s[at] <= '9') {
            value = value * 10u + static_cast<unsigned long>(s[at] - '0');
            if (value > 65535u) return "has a number above 65535";
            ++at;
        }
        if (at == from) return "is not numbers separated by '.' or '-' (such as 3.150.00-2300)";
        nonZero = nonZero || value != 0;
        if (at == s.size()) break;
        if (s[at] != '.' && s[at] != '-') return "is not numbers separated by '.' or '-' (such as 3.150.00-2300)";
        ++at;
    }
    if (!nonZero) return "is 0, older than any firmware a controller runs";
    return "";
}

bool printable(const std::string& s) {
    if (s.empty() || s.size() > kMaxText) return false;
    for (char c : s)
        if (c <= ' ' || c > '~') return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string type = "0", package, version, out;
    bool versionGiven = false;
    std::set<std::string> given;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help") {
            std::fputs(kUsage, stdout);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        }
        if (a != "-t" && a != "-p" && a != "-v" && a != "-o") return wrong("unknown option " + a);
        if (i + 1 >= argc) return wrong(a + " needs a value");
        if (!given.insert(a).second) return wrong(a + " is given twice");
        const std::string value = argv[++i];
        if (a == "-t") {
            type = value;
        } else if (a == "-p") {
            package = value;
        } else if (a == "-v") {
            version = value;
            versionGiven = true;
        } else {
            out = value;
        }
    }
    if (type != "0" && type != "1" && type != "drive")
        return wrong("-t " + type +
                     ": the type is 0 (controller firmware, the default), 1 (cache-backup module) or drive");
    if (!versionGiven) return wrong(type == "drive" ? "no revision (-v REVISION)" : "no version (-v VERSION)");
    if (out.empty()) return wrong("no output file (-o FILE)");
    if (type != "0" && !package.empty()) return wrong("-p is for controller firmware only");
    if (type == "0" && package.empty()) return wrong("controller firmware needs its package version (-p PACKAGE)");
    if (type == "drive") {
        if (!printable(version) || version.size() > tarnsim::kDriveImageMaxRevision)
            return wrong("-v " + version + ": a drive revision is 1 to 4 letters, digits or signs (such as TA05)");
    } else {
        const std::string fault = numberedVersionFault(version, type == "0" ? kMaxFirmwareVersion : kMaxModuleVersion);
        if (!fault.empty()) return wrong("-v " + version + " " + fault);
    }
    if (type == "0") {
        const std::string fault = numberedVersionFault(package, kMaxText);
        if (!fault.empty()) return wrong("-p " + package + " " + fault);
    }
    std::vector<unsigned char> image;
    if (type == "0") {
        image.assign(2 * kBlock, 0);
        header(image, "APP ", version, {"BUILD=1", "PACKAGE=" + package});
    } else if (type == "1") {
        image.assign(kBlock + 100, 0);
        header(image, "QVMC", version, {});
    } else {
        image.assign(kBlock, 0);
        const std::string text = tarnsim::kDriveImageMark + version;
        putText(image, 0, text);
    }
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        struct stat st;
        if (error == ELOOP && ::lstat(out.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            std::fprintf(stderr,
                         "tarnsim-fwimage: %s is a symbolic link; the image is never written through a link (remove "
                         "the link or name another file)\n",
                         out.c_str());
        } else {
            std::fprintf(stderr, "tarnsim-fwimage: %s: %s\n", out.c_str(), std::strerror(error));
        }
        return 1;
    }
    std::size_t done = 0;
    while (done < image.size()) {
        const ssize_t n = ::write(fd, image.data() + done, image.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::fprintf(stderr, "tarnsim-fwimage: %s: %s\n", out.c_str(), std::strerror(errno));
            ::close(fd);
            return 1;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) {
        std::fprintf(stderr, "tarnsim-fwimage: %s: %s\n", out.c_str(), std::strerror(errno));
        return 1;
    }
    return 0;
}
