/*
 * Flashes a firmware image file to a controller. The file is opened once and measured, the
 * controller is asked for its information, and the image is compared with it before anything is
 * sent. Then a transfer is opened with the image size, the bytes go out in chunks, the controller
 * information is read again, and a last command starts the flash. The steps share the firmware
 * type and the list of component headers as members, so the type must be set before the check.
 * Once the transfer is open, each failure exit closes it.
 */
#include "AdpFwFlashCp.h"

#include <cstdio>
#include <cstring>

#include "AdpFwFlashPo.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "FwCalls.h"
#include "StableFile.h"
#include "TdxStat.h"
#include "VxUtil.h"
#include "apstring.h"
#include "_CV_BBU_DESIGN_INFO.h"
#include "_CV_CTRL_INFO.h"

static CpRegistration<AdpFwFlashCp> gAdpFwFlashCpReg;

namespace {

constexpr int kImageBad = TDX_STAT_FLASH_IMAGE_BAD;

// The status of the close is dropped on purpose of the callers, which go on to return the error
// that led them here.
void closeFlash(CpController* cpController) {
    fw::run<FwCmd::kCtrlCloseFlash>(CommandProcessor::fwController(cpController));
}

}  // namespace

// Returns 0 to go on, kImageBad for an image that is unfit, and -1 for one that is too old or when
// the battery module cannot be read. It relies on fwType_ being set and refills flashHdrList_ on
// each call.
int AdpFwFlashCp::checkImage(CpController* cpController, const AdpFwFlashPo& po, StableFile& image, std::uint64_t size,
                             const _CV_CTRL_INFO& info, int displayId) {
    // -NoSigChk and -NoVerChk skip the comparisons with the controller
    // only: an image whose components do not fill it is refused whatever
    // the options, as flashed it would leave the controller damaged.
    const flashimage::Reader read = [&image](std::uint64_t offset, void* buffer, std::size_t n) {
        // Lets the header search read at offsets without loading the whole image. The image is
        // captured by reference, so the reader must not outlive this call.
        return image.read(offset, buffer, n);
    };
    bool invalid = false;
    bool older = false;
    flashHdrList_.clear();
    if (flashimage::findFlashHdrList(read, size, fwType_, &flashHdrList_) != 0) {
        PRINT_MESSAGE(0x31802);
        invalid = true;
    } else if (!flashimage::componentsFillImage(flashHdrList_, size)) {
        // Cut short, overlapping or with bytes after its last component.
        PRINT_MESSAGE(0x31810);
        invalid = true;
    }
    // The test of invalid has to come first: front() is reached only after a header list was found
    // that fills the image.
    if (!invalid && !po.getNoSigChk() && flashHdrList_.front()->hdr.checkWord != info.imageCheckWord) {
        PRINT_MESSAGE(0x31802);
        invalid = true;
    }
    if (!invalid && !po.getNoVerChk()) {
        const flashimage::Header* found = nullptr;
        // The first component named "APP " or "QVMC", in list order, decides which version is
        // compared. An image with neither passes without a version comparison.
        for (const auto& h : flashHdrList_) {
            if (h->nameIs("APP ") || h->nameIs("QVMC")) {
                found = h.get();
                break;
            }
        }
        if (found != nullptr && found->nameIs("APP ")) {
            const _CV_FLASH_COMP_INFO* app = nullptr;
            // The reported count is capped at 8 so that a larger value cannot lead the loop past
            // the entries it may read.
            const std::uint32_t count = info.imageComponentCount < 8 ? info.imageComponentCount : 8;
            for (std::uint32_t i = 0; i < count && app == nullptr; ++i) {
                // Only three characters are compared, so a name padded with a blank or ended by a
                // NUL matches as well; the first match ends the loop.
                if (std::strncmp(info.imageComponent[i].name, "APP", 3) == 0) app = &info.imageComponent[i];
            }
            const std::string controllerPackage = fieldText(info.packageVersion, sizeof info.packageVersion);
            std::string imagePackage;
            // Package versions are compared only if both the controller and the image have one;
            // otherwise the APP component versions are used. If the controller lists no APP
            // either, older stays false.
            if (!controllerPackage.empty() && found->packageVersion(&imagePackage)) {
                PRINT_MESSAGE(0x31806, controllerPackage.c_str());
                PRINT_MESSAGE(0x31807, imagePackage.c_str());
                // An equal version counts as older here: the comparison gives 0 and the image is
                // refused unless -NoVerChk is given. The battery branch below uses < 0 and accepts
                // it.
                older = flashimage::CompareVersion(imagePackage.c_str(), controllerPackage.c_str()) <= 0;
            } else if (app != nullptr) {
                const std::string controllerVersion = fieldText(app->version, sizeof app->version);
                const std::string imageVersion = found->version();
                PRINT_MESSAGE(0x31804, controllerVersion.c_str());
                PRINT_MESSAGE(0x31805, imageVersion.c_str());
                older = flashimage::CompareVersion(imageVersion.c_str(), controllerVersion.c_str()) <= 0;
            }
        } else if (found != nullptr) {
            _CV_BBU_DESIGN_INFO design{};
            const int status = fw::read<FwCmd::kBbuGetDesignInfo>(fwController(cpController), design);
            // Without the module's version there is nothing to compare, so the check stops rather
            // than compare with the zeroed structure.
            if (status != 0) {
                VXAPPLOG_FW_FAILURE(__FILE__, __LINE__, static_cast<std::uint32_t>(FwCmd::kBbuGetDesignInfo), status);
                PRINT_MESSAGE(0x18, displayId, "Get BBU Design Info Failed.");
                return -1;
            }
            const std::string module = fieldText(design.moduleVersion, sizeof design.moduleVersion);
            const std::string imageVersion = found->version();
            PRINT_MESSAGE(0x31804, module.c_str());
            PRINT_MESSAGE(0x31805, imageVersion.c_str());
            // Dotted numbers compare as numbers ("1.10" is newer than "1.9");
            // an equal version may be flashed again.
            older = flashimage::CompareVersion(imageVersion.c_str(), module.c_str()) < 0;
        }
    }
    if (invalid) return kImageBad;
    if (older) {
        PRINT_MESSAGE(0x31808);
        return -1;
    }
    return 0;
}

// Needs a transfer already opened with the same size. It does not close the transfer on failure;
// process does that.
int AdpFwFlashCp::download(CpController* cpController, StableFile& image, std::uint32_t size) {
    std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[kChunkBytes]);
    std::uint64_t sent = 0;
    unsigned pct = 0;
    for (std::uint32_t k = 0; sent < size; ++k) {
        const std::uint64_t left = size - sent;
        // The last chunk carries only what is left, so the chunks add up to exactly size.
        const std::uint32_t n = static_cast<std::uint32_t>(left < kChunkBytes ? left : kChunkBytes);
        // Exactly the bytes measured when the file was opened; a file
        // changed since fails the download.
        if (!image.read(sent, buffer.get(), n)) {
            std::fputs("\nFile Read Error!!!!!!\n", stdout);
            PRINT_MESSAGE(0x3180C);
            return -1;
        }
        // The byte offset of the chunk goes along with the data. It fits in 32 bits because it
        // stays below size.
        const int status = fw::writeSized<FwCmd::kCtrlDownloadFlash>(fwController(cpController), buffer.get(), n,
                                                                     {static_cast<std::uint32_t>(sent)});
        if (status != 0) {
            PRINT_MESSAGE(0x3180C);
            return status;
        }
        sent += n;
        // The figure shows the part sent, in steps of 5.
        const unsigned now = static_cast<unsigned>(sent * 100u / size) / 5u * 5u;
        if (now > pct) {
            pct = now;
            std::printf("\r%d%%   Completed", static_cast<int>(pct));
            // The line ends without a newline, so it must be flushed to show up while the transfer
            // runs.
            std::fflush(stdout);
            char line[48];
            std::snprintf(line, sizeof line, "\r%d %%  Download Completed", static_cast<int>(pct));
            PRINT_MESSAGE(0x1, line);
        }
    }
    PRINT_MESSAGE(0x1, "\rDownload Completed.     \n");
    return 0;
}

int AdpFwFlashCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    AdpFwFlashPo* po = opening.parsedObject<AdpFwFlashPo>("AdpFwFlashPo *");
    if (po == nullptr) return -1;
    const int displayId = opening.displayId();
    const string fileName = po->getFileName();

    // The image is opened once; its size is the open file's, and only that
    // file is read and sent.
    StableFile image;
    const StableFile::OpenResult opened = image.open(fileName.c_str());
    if (opened != StableFile::kOpened) PRINT_MESSAGE(0x30009, fileName.c_str());
    fwType_ = po->getFwType();
    if (fwType_ > 1) {
        PRINT_MESSAGE(0x1, "Invalid FW Type\n");
        return -1;
    }
    const std::uint64_t size = opened == StableFile::kOpened ? image.size() : 0;
    // The mailbox carries the size in 32 bits.
    const bool measurable = opened == StableFile::kOpened && size < 0xFFFFFFFFull;
    // For type 0, a file that could not be opened ends here with kImageBad, as does a size that is
    // no multiple of the block size. For type 1 the block size does not matter, and an unopened
    // file goes on to the next test, which returns -1.
    if ((fwType_ == 0 && (!measurable || size % flashimage::kBlockBytes != 0)) ||
        (fwType_ == 1 && opened == StableFile::kOpened && !measurable)) {
        PRINT_MESSAGE(0x31800, fileName.c_str());
        return kImageBad;
    }
    if (opened != StableFile::kOpened) {
        PRINT_MESSAGE(0x30009, fileName.c_str());
        return -1;
    }

    // The image is checked against the controller information, and the
    // flash follows from it: a reply without its data (zeros where every
    // controller names itself) is no controller's.
    _CV_CTRL_INFO info{};
    int status = fw::read<FwCmd::kCtrlGetInfo>(fwController(cpController), info);
    if (status == 0 && !info.looksSent()) status = -1;
    if (status != 0) {
        PRINT_MESSAGE(0x31803);
        return status;
    }
    PRINT_MESSAGE(0x18, displayId, fieldText(info.productName, sizeof info.productName).c_str());
    PRINT_MESSAGE(0x17, info.vendorId, info.devId);

    status = checkImage(cpController, *po, image, size, info, displayId);
    if (status != 0) return status;

    // A close is sent before the open and its status ignored, so the run goes on whether or not a
    // transfer was open.
    closeFlash(cpController);
    status = fw::run<FwCmd::kCtrlOpenFlash>(fwController(cpController), {static_cast<std::uint32_t>(size)});
    if (status != 0) {
        if (status == TDX_STAT_FLASH_ALLOC_FAIL) {
            PRINT_MESSAGE(0x31809);
        } else if (status == TDX_STAT_FLASH_BUSY) {
            PRINT_MESSAGE(0x3180A);
        } else {
            PRINT_MESSAGE(0x3180B);
        }
        return status;
    }
    status = download(cpController, image, static_cast<std::uint32_t>(size));
    if (status != 0) {
        closeFlash(cpController);
        return status;
    }

    // The information is read again after the download, and the reset capability below is taken
    // from this reply, not from the first one.
    _CV_CTRL_INFO fresh{};
    status = fw::read<FwCmd::kCtrlGetInfo>(fwController(cpController), fresh);
    if (status == 0 && !fresh.looksSent()) status = -1;
    if (status != 0) {
        PRINT_MESSAGE(0x31803);
        closeFlash(cpController);
        return status;
    }
    PRINT_MESSAGE(0x3180D);
    // True selects the branch that requires the supportResetNow bit and passes 1 to the flash
    // command; false sends the command without an argument and adds a further message at the end.
    const bool resetNow = po->getNoResetNow();
    if (resetNow) {
        if ((fresh.adapterOperations2 & (1u << _CV_CTRL_INFO::supportResetNow)) == 0) {
            PRINT_MESSAGE(0x1, "Online FW update not supported");
            closeFlash(cpController);
            return -1;
        }
        status = fw::run<FwCmd::kCtrlFlash>(fwController(cpController), {1});
        // This status gets its own message and returns here, so the general failure message below
        // is not printed as well.
        if (status == TDX_STAT_RESETNOW_NOT_ALLOWED) {
            PRINT_MESSAGE(0x1,
                          "Online FW update is not possible.Please reboot the system for the changes to take "
                          "effect\n");
            // The image stays written; the transfer is closed all the same.
            closeFlash(cpController);
            return status;
        }
    } else {
        status = fw::run<FwCmd::kCtrlFlash>(fwController(cpController));
    }
    if (status != 0) {
        PRINT_MESSAGE(0x3180E);
        closeFlash(cpController);
        return status;
    }
    PRINT_MESSAGE(0x3180F, displayId);
    if (!resetNow) PRINT_MESSAGE(0x3611E);
    return 0;
}
