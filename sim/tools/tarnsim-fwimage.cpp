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
// drive image is one block naming the revision; a simulated drive takes it
// when its state file names this file as its `firmware` `imageFile` (see
// sim/machines/degraded.json) and then reports its `newRevision`.
//
// The file is created new or replaced, never written through a link.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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

int usage() {
    std::fprintf(stderr,
                 "usage: tarnsim-fwimage -p PACKAGE -v VERSION -o FILE    controller firmware (-AdpFwFlash)\n"
                 "       tarnsim-fwimage -t 1 -v VERSION -o FILE          cache-backup module (-AdpFwFlash -FWTYPE 1)\n"
                 "       tarnsim-fwimage -t drive -v REVISION -o FILE     drive firmware (-PdFwDownload)\n"
                 "e.g.   tarnsim-fwimage -p 12.5.0-0007 -v 3.150.00-2300 -o fw.rom\n");
    return 2;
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
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return usage();
        if (a == "-t")
            type = argv[++i];
        else if (a == "-p")
            package = argv[++i];
        else if (a == "-v")
            version = argv[++i];
        else if (a == "-o")
            out = argv[++i];
        else
            return usage();
    }
    if (out.empty() || !printable(version) || (!package.empty() && !printable(package))) return usage();
    std::vector<unsigned char> image;
    if (type == "0") {
        if (package.empty()) return usage();
        image.assign(2 * kBlock, 0);
        header(image, "APP ", version, {"BUILD=1", "PACKAGE=" + package});
    } else if (type == "1") {
        if (!package.empty()) return usage();
        image.assign(kBlock + 100, 0);
        header(image, "QVMC", version, {});
    } else if (type == "drive") {
        if (!package.empty()) return usage();
        image.assign(kBlock, 0);
        const std::string text = "TARNSIM DRIVE FIRMWARE " + version;
        putText(image, 0, text);
    } else {
        return usage();
    }
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::fprintf(stderr, "tarnsim-fwimage: %s: %s\n", out.c_str(), std::strerror(errno));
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
