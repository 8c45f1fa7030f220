/*
 * Holds the steps that the logical-drive creation commands share: reading options from the parsed
 * command, checking them against the adapter, and writing them into a request for a new drive.
 * Options travel with a "not given" value, which the apply methods take as leave to keep what the
 * request already holds. Stripe and power-saving input is first turned into codes, while the last
 * method adds an existing logical drive to the cache drive's association list. Most checks print
 * their own message and return a nonzero status, so a caller has to stop there.
 */
#include "ConfigurationCp.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "Adapter.h"
#include "ArraySpaceInfo.h"
#include "CfgParsedObject.h"
#include "CpController.h"
#include "FwCalls.h"
#include "Logger.h"
#include "RaidManager.h"
#include "UnConfiguredVd.h"
#include "VdId.h"
#include "VirtualDisk.h"
#include "VxUtil.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_LD_TARGETID_LIST.h"
#include "_CV_MFC_DEFAULTS.h"

namespace {

// Values the options hold while not given.
const U8 kNotGiven = 0xFF;
const U16 kStripNotGiven = 0xFFFF;
// Lies outside the levels isPowerSavingLevel() accepts, so an option left out is not refused on an
// adapter without power saving.
const U8 kPowerSavingNotGiven = 25;

// Power-saving levels.
const U8 kPsMaximum = 2;
const U8 kPsMaximumWithoutCaching = 6;
const U8 kPsNone = 0xFE;

// Bits of the manufacturing defaults' disablePowerSavings byte (0xFF: no
// setting, for the first only).
const U8 kNoPerLdLevels = 0x08;
const U8 kNoMaximum = 0x10;

// OEM codes whose adapters let the disk cache of solid-state drives change.
const int kOemSsdCacheA = 7;
const int kOemSsdCacheB = 9;

CfgParsedObject* cfgObject(ParsedObject* po) { return dynamic_cast<CfgParsedObject*>(po); }

// Fetches one option byte through a member pointer, so the getters below differ only in the field
// they name. Returns -1, with the output untouched, when the object is not a CfgParsedObject; a
// null output just tests the type.
int copyOption(ParsedObject* po, U8 CfgParsedObject::*field, U8* out) {
    CfgParsedObject* cfg = cfgObject(po);
    if (cfg == nullptr) return -1;
    if (out != nullptr) *out = cfg->*field;
    return 0;
}

// Accepts 0 to 6 and 0xFE; the "not given" value 25 is no level.
bool isPowerSavingLevel(U8 level) { return level <= kPsMaximumWithoutCaching || level == kPsNone; }

}  // namespace

ConfigurationCp::ConfigurationCp() : rmPtr_(nullptr), allSSDs(false), anySSD(false) {}

ConfigurationCp::~ConfigurationCp() {}

int ConfigurationCp::getWritePolicy(ParsedObject* po, U8* out) {
    return copyOption(po, &CfgParsedObject::writePolicy_, out);
}
int ConfigurationCp::getReadPolicy(ParsedObject* po, U8* out) {
    return copyOption(po, &CfgParsedObject::readPolicy_, out);
}
int ConfigurationCp::getCachePolicy(ParsedObject* po, U8* out) {
    return copyOption(po, &CfgParsedObject::cachePolicy_, out);
}
int ConfigurationCp::getWriteCacheBadBBU(ParsedObject* po, U8* out) {
    return copyOption(po, &CfgParsedObject::badBbu_, out);
}
int ConfigurationCp::getEncryptionType(ParsedObject* po, U8* out) {
    return copyOption(po, &CfgParsedObject::encryptTypeLDCfg_, out);
}
int ConfigurationCp::getPowerSavingPolicy(ParsedObject* po, U8* out) {
    // Failure is 255 here, not the -1 of the other getters.
    return copyOption(po, &CfgParsedObject::powerSavingLevel_, out) == 0 ? 0 : 255;
}

// Turns the strip, given in KiB, into the power of two of its length in blocks: 64 KiB is 128
// blocks of 512 bytes, code 7, or 16 blocks of 4096 bytes, code 4. The block size is both input
// and output, a 0 being replaced by 512. Returns 0 with code 0xFF when no strip was given, so the
// code has to be tested as well as the status.
int ConfigurationCp::getStripeSize(ParsedObject* po, U8* code, U16* blockSize) {
    *code = kNotGiven;
    CfgParsedObject* cfg = cfgObject(po);
    if (cfg == nullptr) return -1;
    if (*blockSize == 0) *blockSize = 512;
    if (cfg->strpSz_ == kStripNotGiven || cfg->strpSz_ == 0) return 0;
    // The strip in blocks, whole: cut to 16 bits a strip that is no power
    // of two blocks could turn into one (48 MiB into 16 MiB).
    unsigned q = (static_cast<unsigned>(cfg->strpSz_) * 1024u) / *blockSize;
    U8 n = 0;
    // Halves the block count until 1 is left, counting the steps. An odd count above 1 is no power
    // of two, and 0 means a strip shorter than one block, such as 1 KiB on 4096-byte blocks; both
    // end with 3.
    while (q != 1) {
        if (q == 0 || (q & 1u) != 0) {
            *code = kNotGiven;
            return 3;
        }
        q >>= 1;
        ++n;
    }
    *code = n;
    return 0;
}

int ConfigurationCp::checkConfigAllowed(RaidManager* rm, int displayId) {
    bool allowed = false;
    bool nonPiDrive = false;
    const int status = rm->configAllowed(&allowed, &nonPiDrive);
    if (status != 0) {
        PRINT_MESSAGE(0x36017, displayId, "configuration");
        return status;
    }
    if (!allowed) {
        PRINT_MESSAGE(0x35078, displayId);
        // 11 marks a configuration the adapter does not allow, apart from a failed query, whose
        // own status is returned above.
        return 11;
    }
    return 0;
}

int ConfigurationCp::checkEncryptionForOem(Adapter* adapter, U8 encryption) {
    const int kOemHarbel = 2;
    int oem = 0;
    adapter->getOem(&oem);
    // Type 3 goes only with OEM code 2, and types 1 and 2 only with the other codes; any other
    // value, "not given" included, passes.
    if ((encryption == 3 && oem != kOemHarbel) || ((encryption == 1 || encryption == 2) && oem == kOemHarbel)) {
        PRINT_MESSAGE(0x1, "Invalid input\n");
        return -1;
    }
    return 0;
}

int ConfigurationCp::checkPiSupport(Adapter* adapter, bool wanted) {
    U8 piSupported = 0;
    // The adapter is asked even when protection is not wanted, so a failed query is returned in
    // either case.
    const int status = adapter->isPISupported(&piSupported);
    if (status != 0) return status;
    if (wanted && piSupported == 0) {
        PRINT_MESSAGE(0x1, "Adapter Doesn't support PI\n");
        return -1;
    }
    return 0;
}

// Maps the level as typed to the code used in a request: 0, 1, 5 and 6 stay as they are, while the
// spanned levels 10, 50 and 60 become 0x20, 0x21 and 0x22. Anything else gives 0xFF, which the
// caller has to test for.
U8 ConfigurationCp::raidLevelCode(U8 typed) {
    switch (typed) {
        case 0:
        case 1:
        case 5:
        case 6:
            return typed;
        case 10:
            return 0x20;
        case 50:
            return 0x21;
        case 60:
            return 0x22;
        default:
            return kNotGiven;
    }
}

// Takes ownership of the list and its entries: the entries are deleted first, while the list can
// still hand them out. A null list is accepted.
int ConfigurationCp::deleteArrSpInfoList(ArraySpaceInfoList* list) {
    if (list == nullptr) return 0;
    for (unsigned i = 0; i < list->getCount(); ++i) delete list->get(static_cast<unsigned char>(i));
    delete list;
    return 0;
}

// Uses the code from getStripeSize(), or without one adjusts the strip already in the request,
// which must therefore be set beforehand. With 4096-byte blocks the ratio is 8, so three halvings
// take code 7 to 4: 128 blocks of 512 bytes and 16 of 4096 are both 64 KiB. The code stops at 0.
void ConfigurationCp::applyStripe(UnConfiguredVd* request, U8 code, U16 blockSize) {
    if (code != kNotGiven) {
        request->setStrpSz(code);
        return;
    }
    U8 strip = 0;
    request->getStrpSz(&strip);
    // The same strip in bytes on drives with larger blocks: one code less
    // for each doubling of the block.
    for (unsigned ratio = blockSize / 512u; ratio > 1 && strip > 0; ratio >>= 1) --strip;
    request->setStrpSz(strip);
}

// Overwrites only the policies given on the command line; a missing option, or an object of
// another type, leaves the request's own value standing.
void ConfigurationCp::applyPolicies(ParsedObject* po, UnConfiguredVd* request) {
    U8 value = kNotGiven;
    if (getWritePolicy(po, &value) == 0 && value != kNotGiven) request->setWrPolicy(value);
    value = kNotGiven;
    if (getReadPolicy(po, &value) == 0 && value != kNotGiven) request->setRdPolicy(value);
    value = kNotGiven;
    if (getCachePolicy(po, &value) == 0 && value != kNotGiven) request->setCachePolicy(value);
    value = kNotGiven;
    if (getWriteCacheBadBBU(po, &value) == 0 && value != kNotGiven) request->setWriteCacheBadBBU(value);
}

int ConfigurationCp::applyDiskCachePolicy(Adapter* adapter, UnConfiguredVd* request) {
    bool blocked = false;
    const int status = adapter->isBlockSSDWriteCacheChange(&blocked);
    if (status != 0) {
        PRINT_MESSAGE(0x1, "Fail To Get Adapter blockSSDWriteCacheChange bit.");
        PRINT_MESSAGE(0x2);
        return status;
    }
    int oem = 0;
    adapter->getOem(&oem);
    // Relies on anySSD, which the constructor sets to false, so the caller has to record the
    // selected drives before this runs.
    if (oem != kOemSsdCacheA && oem != kOemSsdCacheB && blocked && anySSD) request->setDcPolicy(0);
    return 0;
}

int ConfigurationCp::readMfcDefaults(CpController* cpController, _CV_MFC_DEFAULTS* defaults) {
    std::memset(defaults, 0, sizeof *defaults);
    const int status = fw::read<FwCmd::kCtrlGetMfcDefaults>(fwController(cpController), *defaults);
    if (status != 0) {
        PRINT_MESSAGE(0x1, "\nFailed to read MFC default data from adapter\n");
        // The firmware's status goes to the log only, since the caller gets a plain -1.
        VXAPPLOG_FW_FAILURE(__FILE__, __LINE__, FwCmd::kCtrlGetMfcDefaults, status);
        return -1;
    }
    return 0;
}

// Checks the wanted level against the controller's abilities and the manufacturing defaults, then
// settles the level to use. The output is written only on success. With no level given the result
// is 0 on a controller that supports power saving and 0xFE on one that does not.
int ConfigurationCp::resolvePowerSaving(CpController* cpController, U8 level, const _CV_MFC_DEFAULTS& defaults,
                                        U8* out) {
    // Without the controller information the level would be a guess (a
    // controller that saves power would get none): its failure is the
    // result.
    _CV_CTRL_INFO info;
    std::memset(&info, 0, sizeof info);
    const int read = fw::read<FwCmd::kCtrlGetInfo>(fwController(cpController), info);
    if (read != 0) return read;
    if (!info.looksSent()) return -1;
    const bool supported = _CV_CTRL_INFO::bit(info.ldOperations, _CV_CTRL_INFO::supportPowerSavings);
    const bool maxWithCache = _CV_CTRL_INFO::bit(info.ldOperations, _CV_CTRL_INFO::supportPSMaxWithCache);
    const U8 disable = defaults.disablePowerSavings;
    if (!supported && isPowerSavingLevel(level)) {
        PRINT_MESSAGE(0x1, "Adapter does not support Power savings on logical drives.\n");
        return -1;
    }
    if (disable != 0xFF && (disable & kNoPerLdLevels) != 0 && level != kPowerSavingNotGiven) {
        PRINT_MESSAGE(0x1, "Power savings level cannot be selected on per logical drive basis.\n");
        return -1;
    }
    if ((disable & kNoMaximum) != 0 && (level == kPsMaximum || level == kPsMaximumWithoutCaching)) {
        PRINT_MESSAGE(0x1, "Maximum power saving on logical drives is not allowed\n");
        return -1;
    }
    // This has to come before the substitution below: a typed 6 is refused on such an adapter,
    // while a typed 2 is turned into 6 and must not meet this test afterwards.
    if (!maxWithCache && level == kPsMaximumWithoutCaching) {
        PRINT_MESSAGE(0x1, "Invalid power savings level input.\n");
        return -1;
    }
    // Maximum saving on an adapter that cannot keep the cache then is the
    // maximum without caching.
    if (!maxWithCache && level == kPsMaximum) level = kPsMaximumWithoutCaching;
    if (level == kPowerSavingNotGiven) level = supported ? 0 : kPsNone;
    *out = level;
    return 0;
}

// Adds the logical drive to those associated with the cache drive: checks that the adapter
// supports manual association, finds the cache drive, reads its present list and sends that list
// back with the new id. Returns -1 for a failed check, 1 when the present list cannot be read,
// otherwise the low byte of the update's status.
int ConfigurationCp::associateWithCachePool(CpController* cpController, U8 ldNumber, ParsedObject* po,
                                            RaidManager* rm) {
    if (po == nullptr || rm == nullptr) return -1;
    Adapter* adapter = nullptr;
    if (rm->getAdapter(&adapter) != 0 || adapter == nullptr) return -1;
    U8 cacheSupported = 0;
    if (adapter->isSSCSupported(&cacheSupported) != 0) return -1;
    if (cacheSupported == 0) {
        PRINT_MESSAGE(0x1, "Quicktier is not supported \n");
        return -1;
    }
    bool manual = false;
    adapter->isManualSSCAssociation(&manual);
    if (!manual) {
        PRINT_MESSAGE(0x1, "Vd association is not supported \n");
        return -1;
    }
    VdList* vds = nullptr;
    VirtualDisk* cacheLd = nullptr;
    if (rm->getVdList(&vds) == 0 && vds != nullptr) {
        rm->sortVdList(vds);
        // The search stops at the first cache drive, which the sort above makes the first in the
        // list's sorted order.
        for (unsigned i = 0; i < vds->getCount() && cacheLd == nullptr; ++i) {
            VirtualDisk* vd = vds->get(static_cast<unsigned char>(i));
            if (vd != nullptr && vd->isVdSSCD()) cacheLd = vd;
        }
    }
    _CV_CTRL_INFO info;
    // The read's status is not looked at; zeroing the record makes a read that fills nothing count
    // as a cache of size 0, which is refused below.
    std::memset(&info, 0, sizeof info);
    if (cacheLd != nullptr) fw::read<FwCmd::kCtrlGetInfo>(fwController(cpController), info);
    if (cacheLd == nullptr || info.currentSSCsize == 0) {
        PRINT_MESSAGE(0x1, "Failed to associate the VD as there is no Quicktier\n");
        return -1;
    }
    VdId* cacheId = dynamic_cast<VdId*>(cacheLd->getId());
    const U8 cacheTarget = cacheId != nullptr ? static_cast<U8>(cacheId->getTargetId() & 0xFFu) : 0;
    _CV_LD_TARGETID_LIST* current = nullptr;
    if (adapter->getSscdTargetIds(&current, cacheTarget) != 0 || current == nullptr) return 1;
    std::vector<U8> ids;
    // The ids are copied out so that the list can be freed at once, before the returns that
    // follow; it is released as the byte array it was handed over as.
    for (std::uint32_t i = 0; i < current->count; ++i) ids.push_back(current->targetId[i]);
    delete[] reinterpret_cast<std::uint8_t*>(current);
    if (!rm->isTargetIdValid(ldNumber, true)) {
        PRINT_MESSAGE(0x32005, static_cast<int>(po->getDisplayControllerId()), static_cast<int>(ldNumber));
        return -1;
    }
    bool listed = false;
    // An id already in the list is not added again, so repeating the command sends the same ids.
    for (U8 id : ids) listed = listed || id == ldNumber;
    if (!listed) ids.push_back(ldNumber);
    // One whole record is reserved for each id, more than the ids need. At least one id is present
    // by now, so the buffer always has room for the size and count fields.
    const std::uint32_t length = static_cast<std::uint32_t>(ids.size()) * sizeof(_CV_LD_TARGETID_LIST);
    std::vector<std::uint8_t> buffer(length, 0);
    _CV_LD_TARGETID_LIST* list = reinterpret_cast<_CV_LD_TARGETID_LIST*>(buffer.data());
    list->size = length;
    list->count = static_cast<std::uint32_t>(ids.size());
    std::memcpy(buffer.data() + offsetof(_CV_LD_TARGETID_LIST, targetId), ids.data(), ids.size());
    const int status = adapter->setSscdTargetIds(list);
    PRINT_MESSAGE(0x1, status != 0 ? "Association failed ! \n" : "Successfully assigned VD to Cache  \n");
    // Only the low byte is returned, so a status of -1 reaches the caller as 255.
    return status & 0xFF;
}
