// The drive-security key family: the controller's key, typed or held by an
// external key management server, its pass phrase and key id, and the key
// ids of drives. The controller keeps only digests of keys and pass
// phrases, so that no key text reaches the state file; the journal never
// records these commands' data or mailbox. The state: SimLockKey.h.
//
// What the firmware checks, and answers when a check fails:
// - every command: drive security supported (`securityEnabled`), else 66;
// - create 0x01150100, mailbox byte 0 the mode: 0 a typed key, 4 the new
//   key of a change, 0x10 / 0x14 the same from the key manager (any other
//   mode 3). A typed key must be 1 to 32 characters with its NUL in the
//   field, the pass phrase too (or empty), the key id UTF-8 text of at most
//   256 bytes (3); adapters of OEM 2 take no pass phrase besides the key
//   (82). The key manager needs `ekmSupported` (1), a client or a boot
//   agent in the BIOS data's EKMStatus (90) and an empty block (3). A
//   create while a key is assigned answers 67, a change without one 50. A
//   change takes effect only with the old key (re-key);
// - re-key 0x01150700: a change must wait (71); a key the key manager
//   holds is asked of it (the block must be empty, else 3), a typed one
//   must be given (72 when it is not the key); the new key then takes the
//   old one's place; a key of the key manager whose EKMStatus has only a
//   boot agent needs a restart (`lockKeyRebootRequired`);
// - verify 0x01150500 and the escrow key 0x01150800: a key must be
//   assigned (50) and typed (69 for one the key manager holds); an empty
//   or unterminated key answers 3, a wrong one 70; the right escrow key
//   unlocks the drives locked by a foreign key (security bits 3 and 4);
// - destroy 0x01150900: a key must be assigned (50); 75 while a secured
//   logical drive (encryption type other than 0) exists;
// - key id 0x01150301 (mailbox half 0: 0xFFFF the controller, else a
//   drive's device id) and 0x01150302 (the controller's only): the
//   controller's key id needs a key (50); a drive that is not there
//   answers 12, one that is not secured and has no key id of its own 78.
#include <cstring>
#include <string>

#include "FwCommands.h"
#include "SimBios.h"
#include "SimDcmdTable.h"
#include "SimEventLog.h"
#include "SimLockKey.h"
#include "SimStateSection.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_CTRL_LOCK_KEY.h"

namespace tarnsim {

namespace {

// Mode bits of the create command.
constexpr std::uint8_t kModeChange = 0x04;
constexpr std::uint8_t kModeKeyManager = 0x10;
// The controller in the key id commands' mailbox.
constexpr std::uint16_t kController = 0xFFFF;
// The drive record's security bit "secured".
constexpr std::uint16_t kDriveSecured = 1u << 2;
// ... "locked" and "locked by a foreign key".
constexpr std::uint16_t kDriveLocked = 1u << 3;
constexpr std::uint16_t kDriveForeignKey = 1u << 4;
// EKMStatus bits: a client on the host, a boot agent.
constexpr std::uint8_t kEkmClient = 0x01;
constexpr std::uint8_t kEkmBootAgent = 0x10;

// FNV-1a over the key text: enough to tell a right key from a wrong one.
std::uint64_t digestOf(const char* text, std::size_t room) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < room && text[i] != '\0'; ++i) {
        h ^= static_cast<unsigned char>(text[i]);
        h *= 1099511628211ull;
    }
    return h;
}

// A key or pass phrase field holds a text and its NUL.
bool terminated(const _CV_CTRL_LOCK_KEY_PASSPHRASE& f) {
    return strnlen(f.passPhrase, sizeof f.passPhrase) < sizeof f.passPhrase;
}
bool empty(const _CV_CTRL_LOCK_KEY_PASSPHRASE& f) { return f.passPhrase[0] == '\0'; }
std::uint64_t digestOf(const _CV_CTRL_LOCK_KEY_PASSPHRASE& f) {
    return empty(f) ? 0 : digestOf(f.passPhrase, sizeof f.passPhrase);
}

template <class Block>
bool allZero(const Block& b) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&b);
    for (std::size_t i = 0; i < sizeof b; ++i)
        if (p[i] != 0) return false;
    return true;
}

// The caller's block, wiped again when the handler is done with it.
template <class Block>
struct KeyBlock {
    Block b;
    explicit KeyBlock(const SimDcmdCall& c) { std::memcpy(&b, c.req.data, sizeof b); }
    ~KeyBlock() {
        volatile unsigned char* p = reinterpret_cast<volatile unsigned char*>(&b);
        for (std::size_t i = 0; i < sizeof b; ++i) p[i] = 0;
    }
    KeyBlock(const KeyBlock&) = delete;
    KeyBlock& operator=(const KeyBlock&) = delete;
};

// Whether the key manager can hand the controller a key now: 0, or the
// status that refuses it.
std::uint32_t keyManagerReady(const SimController& ctrl) {
    if (!ctrl.family<SimLockKey>().ekmSupported) return TDX_STAT_INVALID_CMD;
    if ((simBiosEkmStatus(ctrl) & (kEkmClient | kEkmBootAgent)) == 0) return TDX_STAT_LOCK_KEY_EKM_NO_BOOT_AGENT;
    return TDX_STAT_OK;
}

std::uint32_t createKey(SimDcmdCall& c) {
    SimLockKey& k = c.ctrl.family<SimLockKey>();
    if (!k.securityEnabled) return TDX_STAT_FEATURE_SECURITY_NOT_ENABLED;
    const std::uint8_t mode = c.req.mbox[0];
    if ((mode & ~(kModeChange | kModeKeyManager)) != 0) return TDX_STAT_INVALID_PARAMETER;
    const bool change = (mode & kModeChange) != 0;
    if (k.assigned && !change) return TDX_STAT_LOCK_KEY_ALREADY_EXISTS;
    if (!k.assigned && change) return TDX_STAT_WRONG_STATE;
    KeyBlock<_CV_CTRL_LOCK_KEY_PARAMS> p(c);
    std::uint64_t digest = 0;
    std::uint64_t passPhraseDigest = 0;
    std::string id;
    std::uint8_t binding = 0;
    if ((mode & kModeKeyManager) != 0) {
        if (std::uint32_t st = keyManagerReady(c.ctrl)) return st;
        if (!allZero(p.b)) return TDX_STAT_INVALID_PARAMETER;
        binding = SimLockKey::kBoundToKeyManager;
        id = change ? k.id : std::string();
    } else {
        const _CV_CTRL_LOCK_KEY_PASSPHRASE& key = p.b.lockKeyPassPhrase;
        const _CV_CTRL_LOCK_KEY_PASSPHRASE& secret = p.b.secretKey;
        if (empty(key) || !terminated(key) || !terminated(secret)) return TDX_STAT_INVALID_PARAMETER;
        if (c.ctrl.oem == 2 && !empty(secret)) return TDX_STAT_SECRET_KEY_NOT_ALLOWED;
        if (!SimDcmdCall::storableText(p.b.keyId, sizeof p.b.keyId, id)) return TDX_STAT_INVALID_PARAMETER;
        digest = digestOf(key);
        passPhraseDigest = digestOf(secret);
    }
    simLogEvent(c.ctrl, change ? kEvtCodeKeyChanged : kEvtCodeKeyCreated, kEvtInfo, kLocaleController,
                SimEventArgs::none(),
                change ? "Controller security key change requested" : "Controller security key created");
    if (change) {
        k.pendingDigest = digest;
        k.pendingPassPhraseDigest = passPhraseDigest;
        k.pendingId = id;
        k.pendingBinding = binding;
    } else {
        k.assigned = true;
        k.digest = digest;
        k.passPhraseDigest = passPhraseDigest;
        k.id = id;
        k.binding = binding;
        k.rebootRequired = binding == SimLockKey::kBoundToKeyManager && (simBiosEkmStatus(c.ctrl) & kEkmClient) == 0;
    }
    return c.done();
}

// A typed key checked against the controller's.
std::uint32_t checkKey(SimDcmdCall& c) {
    const SimLockKey& k = c.ctrl.family<SimLockKey>();
    if (!k.securityEnabled) return TDX_STAT_FEATURE_SECURITY_NOT_ENABLED;
    if (!k.assigned) return TDX_STAT_WRONG_STATE;
    if (k.binding == SimLockKey::kBoundToKeyManager) return TDX_STAT_LOCK_KEY_VERIFY_NOT_ALLOWED;
    KeyBlock<_CV_CTRL_LOCK_KEY_FROM_ESCROW> p(c);
    const _CV_CTRL_LOCK_KEY_PASSPHRASE& key = p.b.lockKeyPassPhrase;
    if (empty(key) || !terminated(key)) return TDX_STAT_INVALID_PARAMETER;
    return digestOf(key) == k.digest ? TDX_STAT_OK : TDX_STAT_LOCK_KEY_VERIFY_FAILED;
}

// The old key, given after a change: the new key takes its place.
std::uint32_t rekey(SimDcmdCall& c) {
    SimLockKey& k = c.ctrl.family<SimLockKey>();
    if (!k.securityEnabled) return TDX_STAT_FEATURE_SECURITY_NOT_ENABLED;
    if (!k.assigned) return TDX_STAT_WRONG_STATE;
    if (!k.changePending()) return TDX_STAT_LOCK_KEY_REKEY_NOT_ALLOWED;
    {
        KeyBlock<_CV_CTRL_LOCK_KEY_FROM_ESCROW> p(c);
        const _CV_CTRL_LOCK_KEY_PASSPHRASE& old = p.b.lockKeyPassPhrase;
        if (k.binding == SimLockKey::kBoundToKeyManager) {
            // The key manager hands the old key over itself.
            if (!allZero(p.b)) return TDX_STAT_INVALID_PARAMETER;
        } else if (empty(old) || !terminated(old) || digestOf(old) != k.digest) {
            return TDX_STAT_LOCK_KEY_INVALID;
        }
    }
    if (k.pendingBinding == SimLockKey::kBoundToKeyManager) {
        if (std::uint32_t st = keyManagerReady(c.ctrl)) return st;
    }
    k.digest = k.pendingDigest;
    k.passPhraseDigest = k.pendingPassPhraseDigest;
    k.id = k.pendingId;
    k.binding = k.pendingBinding;
    k.rebootRequired = k.binding == SimLockKey::kBoundToKeyManager && (simBiosEkmStatus(c.ctrl) & kEkmClient) == 0;
    k.pendingDigest = 0;
    k.pendingPassPhraseDigest = 0;
    k.pendingId.clear();
    k.pendingBinding = 0;
    simLogEvent(c.ctrl, kEvtCodeKeyChanged, kEvtInfo, kLocaleController, SimEventArgs::none(),
                "Controller security key changed");
    return c.done();
}

std::uint32_t destroyKey(SimDcmdCall& c) {
    SimLockKey& k = c.ctrl.family<SimLockKey>();
    if (!k.securityEnabled) return TDX_STAT_FEATURE_SECURITY_NOT_ENABLED;
    if (!k.assigned) return TDX_STAT_WRONG_STATE;
    for (const auto& ld : c.ctrl.logicalDrives)
        if (ld.encryptionType != 0) return TDX_STAT_SECURE_LD_EXISTS;
    SimLockKey cleared;
    cleared.securityEnabled = k.securityEnabled;
    cleared.ekmSupported = k.ekmSupported;
    k = cleared;
    simLogEvent(c.ctrl, kEvtCodeKeyDestroyed, kEvtInfo, kLocaleController, SimEventArgs::none(),
                "Controller security key destroyed");
    return c.done();
}

// The key id a drive reports, or the status that refuses it.
std::uint32_t driveKeyId(const SimController& ctrl, std::uint16_t deviceId, std::string& id) {
    const SimDrive* d = ctrl.findDrive(deviceId);
    if (d == nullptr) return TDX_STAT_DEVICE_NOT_FOUND;
    for (const auto& entry : ctrl.family<SimDriveKeyIds>().drives) {
        if (entry.deviceId == deviceId) {
            id = entry.keyId;
            return TDX_STAT_OK;
        }
    }
    if ((d->security & kDriveSecured) == 0) return TDX_STAT_PD_SECURITY_TYPE_WRONG;
    id = ctrl.family<SimLockKey>().id;
    return TDX_STAT_OK;
}

std::uint32_t keyIdRead(SimDcmdCall& c) {
    const SimLockKey& k = c.ctrl.family<SimLockKey>();
    if (!k.securityEnabled) return TDX_STAT_FEATURE_SECURITY_NOT_ENABLED;
    std::string id;
    if (c.half(0) == kController) {
        if (!k.assigned) return TDX_STAT_WRONG_STATE;
        id = k.id;
    } else if (std::uint32_t st = driveKeyId(c.ctrl, c.half(0), id)) {
        return st;
    }
    // A key id of 256 bytes fills the field without a NUL.
    _CV_CTRL_LOCK_KEY_TEXT t{};
    std::memcpy(t.text, id.data(), id.size() < sizeof t.text ? id.size() : sizeof t.text);
    return c.answerRecord(t);
}

std::uint32_t keyIdWrite(SimDcmdCall& c) {
    SimLockKey& k = c.ctrl.family<SimLockKey>();
    if (!k.securityEnabled) return TDX_STAT_FEATURE_SECURITY_NOT_ENABLED;
    if (c.half(0) != kController) return TDX_STAT_INVALID_PARAMETER;
    if (!k.assigned) return TDX_STAT_WRONG_STATE;
    _CV_CTRL_LOCK_KEY_TEXT t;
    std::memcpy(&t, c.req.data, sizeof t);
    if (!SimDcmdCall::storableText(t.text, sizeof t.text, k.id)) return TDX_STAT_INVALID_PARAMETER;
    return c.done();
}

std::uint32_t suggestedKey(SimDcmdCall& c) {
    if (!c.ctrl.family<SimLockKey>().securityEnabled) return TDX_STAT_FEATURE_SECURITY_NOT_ENABLED;
    _CV_CTRL_LOCK_KEY_TEXT t{};
    std::strncpy(t.text, "Tessel-Suggested-Key-0001", sizeof t.text - 1);
    return c.answerRecord(t);
}

// The escrow key: the right key unlocks the drives locked by a foreign key,
// whose configurations can then be imported.
std::uint32_t escrowKey(SimDcmdCall& c) {
    const std::uint32_t status = checkKey(c);
    if (status != TDX_STAT_OK) return status;
    constexpr std::uint16_t kLockedByForeignKey = kDriveLocked | kDriveForeignKey;
    bool unlocked = false;
    for (SimDrive& d : c.ctrl.drives) {
        if ((d.security & kLockedByForeignKey) != kLockedByForeignKey) continue;
        d.security = static_cast<std::uint16_t>(d.security & ~kLockedByForeignKey);
        ++d.seqNum;
        unlocked = true;
    }
    return unlocked ? c.done() : TDX_STAT_OK;
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kCtrlCreateLockKey, &createKey}, {FwCmd::kCtrlGetSuggestedLockKey, &suggestedKey},
    {FwCmd::kCtrlGetLockKeyId, &keyIdRead},  {FwCmd::kCtrlSetLockKeyId, &keyIdWrite},
    {FwCmd::kCtrlVerifyLockKey, &checkKey},  {FwCmd::kCtrlRekeyLockKey, &rekey},
    {FwCmd::kCtrlEscrowLockKey, &escrowKey}, {FwCmd::kCtrlDestroyLockKey, &destroyKey},
};

std::uint32_t bit(unsigned n) { return 1u << n; }

void lockKeyInfo(const SimController& c, _CV_CTRL_INFO& i) {
    const SimLockKey& k = c.family<SimLockKey>();
    if (k.securityEnabled) i.adapterOperations |= bit(_CV_CTRL_INFO::supportSecurity);
    if (k.ekmSupported) i.adapterOperations |= bit(_CV_CTRL_INFO::supportEKM);
    std::uint32_t status = i.adapterStatus;
    if (k.assigned) status |= bit(_CV_CTRL_INFO::lockKeyAssigned);
    if (k.rebootRequired) status |= bit(_CV_CTRL_INFO::lockKeyRebootRequired);
    i.adapterStatus = static_cast<std::uint16_t>(status);
    i.lockKeyBinding = k.binding;
}

void checkLockKey(const SimJsonReader& r, const SimLockKey& k) {
    if (k.binding != 0 && k.binding != SimLockKey::kBoundToKeyManager)
        SimJsonReader::fail(r.where("lockKeyBinding"), "must be 0 (typed) or 4 (external key manager)");
    if (k.pendingBinding != 0 && k.pendingBinding != SimLockKey::kBoundToKeyManager)
        SimJsonReader::fail(r.where("lockKeyPendingBinding"), "must be 0 (typed) or 4 (external key manager)");
    if (k.id.size() > sizeof(_CV_CTRL_LOCK_KEY_TEXT::text))
        SimJsonReader::fail(r.where("lockKeyId"), "is longer than 256 bytes");
    if (k.pendingId.size() > sizeof(_CV_CTRL_LOCK_KEY_TEXT::text))
        SimJsonReader::fail(r.where("lockKeyPendingId"), "is longer than 256 bytes");
}

void readDriveKeyIds(const SimJsonReader& r, SimController& c) {
    std::vector<SimDriveKeyId>& drives = c.family<SimDriveKeyIds>().drives;
    drives.clear();
    r.fieldsList("driveKeyIds", drives);
    for (std::size_t i = 0; i < drives.size(); ++i) {
        if (c.findDrive(drives[i].deviceId) == nullptr)
            SimJsonReader::fail(r.item("driveKeyIds", i) + ".deviceId", "names no drive");
        if (drives[i].keyId.size() > sizeof(_CV_CTRL_LOCK_KEY_TEXT::text))
            SimJsonReader::fail(r.item("driveKeyIds", i) + ".keyId", "is longer than 256 bytes");
    }
}

void writeDriveKeyIds(const SimController& c, nlohmann::json& controller) {
    const std::vector<SimDriveKeyId>& drives = c.family<SimDriveKeyIds>().drives;
    if (!drives.empty()) controller["driveKeyIds"] = simFieldsList(drives);
}

const SimRenderer::CtrlInfoPart kInfo{"security key", &lockKeyInfo};
const SimFieldsSection<SimLockKey> kSection{"security key", nullptr, SimFieldsSection<SimLockKey>::kAlways,
                                            &checkLockKey};
const SimStateFunctions kDriveKeyIds{"security drive key ids", &readDriveKeyIds, &writeDriveKeyIds};

}  // namespace

}  // namespace tarnsim
