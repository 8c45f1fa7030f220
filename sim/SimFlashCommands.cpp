// The controller's own firmware flash: a transfer opened with the image's
// size, chunks that must arrive in order and add up to exactly that size,
// the write to flash (online activation where the controller supports it)
// and the close, which always succeeds and abandons a partial transfer.
// The controller takes an image whose first component header carries its
// image check word and whose components fill it exactly (none cut short,
// overlapping the next or followed by other bytes); it then reports the version texts of the image's
// controller-firmware component ("APP ") and its package version, and the
// battery design record reports the version of a cache-backup module
// component ("QVMC"), which only a cache-offload module (battery type 6)
// takes: for any other battery, or none, the image is refused.
//
// State file, in each controller's object while it differs from the
// built-in values: `flash`: `imageCheckWord` (the image family the
// controller takes, 0x30525643 = "CVR0"), `resetNow` (the controller can
// activate new firmware online: adapterOperations2 bit 16), `transferOpen`,
// `announcedBytes` and `receivedBytes` (a transfer in progress; its bytes
// live only as long as the process that sends them, so a transfer left
// open by an earlier run can only be closed), `flashes` (images written),
// `pendingFirmwareVersion` and `pendingPackageVersion` (an image written
// without online activation: it becomes the running firmware, the
// controller's `firmwareVersion` and `packageVersion`, when the controller
// restarts or shuts down; empty while none waits).
#include <algorithm>
#include <cstring>
#include <string>

#include "FwCommands.h"
#include "SimBattery.h"
#include "SimAdapterServices.h"
#include "SimDcmdTable.h"
#include "SimEventLog.h"
#include "SimRenderer.h"
#include "SimStateSection.h"
#include "_CV_CTRL_INFO.h"

namespace tarnsim {

namespace {

constexpr std::uint32_t kMaxImageBytes = 64u << 20;
constexpr std::uint32_t kBlock = 65536;
constexpr std::uint32_t kHeaderBytes = 1084;
constexpr unsigned kProbes[] = {0, 32, 8224, 65408};
constexpr std::uint8_t kCacheOffloadModule = 6;  // the battery type with firmware of its own

struct SimFlash {
    std::uint32_t imageCheckWord = 0x30525643u;
    bool resetNow = false;
    bool transferOpen = false;
    std::uint32_t announcedBytes = 0;
    std::uint32_t receivedBytes = 0;
    std::uint32_t flashes = 0;
    std::string pendingFirmwareVersion;
    std::string pendingPackageVersion;
    Bytes image;  // the bytes received by this process, not kept

    template <class S, class F>
    static void fields(S& a, F&& f) {
        f("imageCheckWord", a.imageCheckWord, kHex8);
        f("resetNow", a.resetNow);
        f("transferOpen", a.transferOpen);
        f("announcedBytes", a.announcedBytes);
        f("receivedBytes", a.receivedBytes);
        f("flashes", a.flashes);
        f("pendingFirmwareVersion", a.pendingFirmwareVersion, kUnlessZero);
        f("pendingPackageVersion", a.pendingPackageVersion, kUnlessZero);
    }
};

std::uint32_t u32At(const Bytes& b, std::size_t at) {
    std::uint32_t v = 0;
    if (at + 4 <= b.size()) std::memcpy(&v, b.data() + at, 4);
    return v;
}

// The NUL-terminated text at `at`, inside [from, end).
std::string textAt(const Bytes& b, std::size_t at, std::size_t end) {
    std::string s;
    for (; at < end && at < b.size() && b[at] != 0 && s.size() < 127; ++at) s += static_cast<char>(b[at]);
    return s;
}

struct Component {
    std::size_t at = 0;
    bool found = false;
};

// The first header of each block (at a probe offset) with the check word.
Component headerIn(const Bytes& image, std::size_t block, std::uint32_t checkWord) {
    for (unsigned p : kProbes) {
        const std::size_t at = block + p;
        if (at + 4 <= image.size() && u32At(image, at) == checkWord) return Component{at, true};
    }
    return Component{};
}

// Whether the image's components fill it exactly: from the start, each
// component runs its header's flash size (offset 24) from where the last one
// ended, holds its own header (the first with the check word at or after
// its start, block by block), and the last one ends with the image. An
// image cut short, with overlapping components or with bytes after the last
// one is damaged.
bool componentsFill(const Bytes& image, std::uint32_t checkWord) {
    std::size_t start = 0;
    while (start < image.size()) {
        Component h;
        for (std::size_t block = start; block < image.size() && !h.found; block += kBlock)
            h = headerIn(image, block, checkWord);
        if (!h.found) return false;
        const std::uint32_t size = u32At(image, h.at + 24);
        if (size == 0 || size > image.size() - start || h.at >= start + size) return false;
        start += size;
    }
    return true;
}

std::uint32_t openFlash(SimDcmdCall& c) {
    SimFlash& f = c.ctrl.family<SimFlash>();
    if (f.transferOpen) return TDX_STAT_FLASH_BUSY;
    const std::uint32_t size = c.word(0);
    if (size == 0 || size > kMaxImageBytes) return TDX_STAT_FLASH_ALLOC_FAIL;
    f.transferOpen = true;
    f.announcedBytes = size;
    f.receivedBytes = 0;
    f.image.clear();
    f.image.reserve(size);
    return c.done();
}

// Mailbox word 0: the chunk's offset, which must be where the last one
// ended; the chunk may not run past the announced size.
std::uint32_t downloadFlash(SimDcmdCall& c) {
    SimFlash& f = c.ctrl.family<SimFlash>();
    if (!f.transferOpen) return TDX_STAT_FLASH_NOT_OPEN;
    if (c.req.data == nullptr || c.req.length == 0) return TDX_STAT_INVALID_PARAMETER;
    if (c.word(0) != f.receivedBytes || f.image.size() != f.receivedBytes) return TDX_STAT_FLASH_IMAGE_BAD;
    if (c.req.length > f.announcedBytes - f.receivedBytes) return TDX_STAT_FLASH_IMAGE_BAD;
    f.image.insert(f.image.end(), c.req.data, c.req.data + c.req.length);
    f.receivedBytes += c.req.length;
    return c.done();
}

// Mailbox byte 0 = 1: activate the new firmware now; no other mailbox bit.
std::uint32_t writeFlash(SimDcmdCall& c) {
    SimFlash& f = c.ctrl.family<SimFlash>();
    if (!f.transferOpen) return TDX_STAT_FLASH_NOT_OPEN;
    if (c.word(0) > 1 || c.word(1) != 0 || c.word(2) != 0) return TDX_STAT_INVALID_PARAMETER;
    if (f.receivedBytes != f.announcedBytes || f.image.size() != f.announcedBytes)
        return TDX_STAT_FLASH_IMAGE_INCOMPLETE;
    if (c.word(0) == 1 && !f.resetNow) return TDX_STAT_RESETNOW_NOT_ALLOWED;
    const Bytes& image = f.image;
    if (!headerIn(image, 0, f.imageCheckWord).found || !componentsFill(image, f.imageCheckWord))
        return TDX_STAT_FLASH_IMAGE_BAD;
    // The first controller-firmware and the first cache-backup module
    // component of the image.
    Component app;
    Component module;
    for (std::size_t block = 0; block < image.size() && !(app.found && module.found); block += kBlock) {
        const Component h = headerIn(image, block, f.imageCheckWord);
        if (!h.found) continue;
        if (!app.found && std::memcmp(image.data() + h.at + 16, "APP ", 4) == 0) app = h;
        if (!module.found && std::memcmp(image.data() + h.at + 16, "QVMC", 4) == 0) module = h;
    }
    // Only a cache-offload module (battery type 6) has firmware to take the
    // module's component; a battery pack, or none, cannot take it.
    SimBattery& battery = c.ctrl.family<SimBattery>();
    if (module.found && (!battery.present || battery.type != kCacheOffloadModule)) return TDX_STAT_FLASH_IMAGE_BAD;
    if (module.found) {
        // The battery design record reports the module's version (8 bytes).
        const std::string version = textAt(image, module.at + u32At(image, module.at + 28), module.at + kHeaderBytes);
        if (!version.empty()) battery.moduleVersion = version.substr(0, 8);
    }
    if (app.found) {
        // The image waits in flash for the restart, unless it is activated
        // online now.
        const std::size_t end = app.at + kHeaderBytes;
        const std::string version = textAt(image, app.at + u32At(image, app.at + 28), end);
        f.pendingFirmwareVersion = version.empty() ? c.ctrl.firmwareVersion : version;
        f.pendingPackageVersion = c.ctrl.packageVersion;
        const std::size_t env = app.at + u32At(image, app.at + 40);
        for (std::size_t at = env + 4; at < end && at < image.size() && image[at] != 0;) {
            const std::string entry = textAt(image, at, end);
            if (entry.compare(0, 8, "PACKAGE=") == 0) {
                f.pendingPackageVersion = entry.substr(8);
                break;
            }
            at += entry.size() + 1;
        }
    }
    simLogEvent(c.ctrl, kEvtCodeFlashDone, kEvtInfo, kLocaleController, SimEventArgs::none(),
                "Flash of new firmware image(s) complete");
    if (c.word(0) == 1 && simFlashActivate(c.ctrl))
        simLogEvent(c.ctrl, kEvtCodeFlashDone, kEvtInfo, kLocaleController, SimEventArgs::none(),
                    "Firmware version " + c.ctrl.firmwareVersion + " activated online");
    ++f.flashes;
    f.transferOpen = false;
    f.announcedBytes = f.receivedBytes = 0;
    f.image.clear();
    return c.done();
}

std::uint32_t closeFlash(SimDcmdCall& c) {
    SimFlash& f = c.ctrl.family<SimFlash>();
    if (!f.transferOpen) return TDX_STAT_OK;
    f.transferOpen = false;
    f.announcedBytes = f.receivedBytes = 0;
    f.image.clear();
    return c.done();
}

}  // namespace

bool simFlashActivate(SimController& c) {
    SimFlash& f = c.family<SimFlash>();
    if (f.pendingFirmwareVersion.empty()) return false;
    c.firmwareVersion = f.pendingFirmwareVersion;
    if (!f.pendingPackageVersion.empty()) c.packageVersion = f.pendingPackageVersion;
    f.pendingFirmwareVersion.clear();
    f.pendingPackageVersion.clear();
    return true;
}

namespace {

void flashInfo(const SimController& c, _CV_CTRL_INFO& i) {
    const SimFlash& f = c.family<SimFlash>();
    i.imageCheckWord = f.imageCheckWord;
    if (f.resetNow) i.adapterOperations2 |= 1u << _CV_CTRL_INFO::supportResetNow;
    // A flashed image that waits for the restart is the pending image: its
    // controller-firmware component and version.
    if (!f.pendingFirmwareVersion.empty()) {
        i.pendingImageComponentCount = 1;
        _CV_FLASH_COMP_INFO& pending = i.pendingImageComponent[0];
        std::memset(&pending, 0, sizeof pending);
        std::memcpy(pending.name, "APP", 3);
        std::memcpy(pending.version, f.pendingFirmwareVersion.data(),
                    std::min(f.pendingFirmwareVersion.size(), sizeof pending.version - 1));
    }
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kCtrlOpenFlash, &openFlash},
    {FwCmd::kCtrlDownloadFlash, &downloadFlash},
    {FwCmd::kCtrlFlash, &writeFlash},
    {FwCmd::kCtrlCloseFlash, &closeFlash},
};
const SimRenderer::CtrlInfoPart kInfo{"flash", &flashInfo};
const SimFieldsSection<SimFlash> kSection{"flash", SimFieldsSection<SimFlash>::kWhenChanged};

}  // namespace

}  // namespace tarnsim
