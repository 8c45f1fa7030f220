// The drive-security key family. The controller keeps only a digest of its
// key (and the key id), so that no key text reaches the state file; the
// journal never records these commands' data or mailbox. The state:
// SimLockKey.h.
#include <cstring>
#include <string>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "SimLockKey.h"
#include "SimStateSection.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_CTRL_LOCK_KEY.h"

namespace tarnsim {

namespace {

// FNV-1a over the key text: enough to tell a right key from a wrong one.
std::uint64_t digestOf(const char* text, std::size_t room) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < room && text[i] != '\0'; ++i) {
        h ^= static_cast<unsigned char>(text[i]);
        h *= 1099511628211ull;
    }
    return h;
}

std::string textOf(const char* field, std::size_t room) { return std::string(field, strnlen(field, room)); }

// Statuses of the key family.
constexpr std::uint32_t kLockKeyAlreadyExists = 67;
constexpr std::uint32_t kLockKeyInvalid = 69;

std::uint32_t createKey(SimDcmdCall& c) {
    _CV_CTRL_LOCK_KEY_PARAMS p;
    std::memcpy(&p, c.req.data, sizeof p);
    const bool change = c.req.mbox[0] == 4;
    SimLockKey& k = c.ctrl.family<SimLockKey>();
    if (k.assigned && !change) return kLockKeyAlreadyExists;
    const char* key = p.lockKeyPassPhrase.passPhrase;
    if (key[0] == '\0') return TDX_STAT_INVALID_PARAMETER;
    const std::uint64_t digest = digestOf(key, sizeof p.lockKeyPassPhrase.passPhrase);
    // A change (mode 4) waits for the old key to be given by a rekey.
    if (change && k.assigned) {
        k.pendingDigest = digest;
    } else {
        k.assigned = true;
        k.digest = digest;
    }
    k.id = textOf(p.keyId, sizeof p.keyId);
    std::memset(&p, 0, sizeof p);
    return c.done();
}

std::uint32_t checkKey(SimDcmdCall& c) {
    _CV_CTRL_LOCK_KEY_FROM_ESCROW p;
    std::memcpy(&p, c.req.data, sizeof p);
    const std::uint64_t digest = digestOf(p.lockKeyPassPhrase.passPhrase, sizeof p.lockKeyPassPhrase.passPhrase);
    std::memset(&p, 0, sizeof p);
    const SimLockKey& k = c.ctrl.family<SimLockKey>();
    if (!k.assigned) return TDX_STAT_WRONG_STATE;
    return digest == k.digest ? TDX_STAT_OK : kLockKeyInvalid;
}

// The old key, given after a change: the new key takes its place.
std::uint32_t rekey(SimDcmdCall& c) {
    const std::uint32_t status = checkKey(c);
    SimLockKey& k = c.ctrl.family<SimLockKey>();
    if (status != TDX_STAT_OK || k.pendingDigest == 0) return status;
    k.digest = k.pendingDigest;
    k.pendingDigest = 0;
    return c.done();
}

std::uint32_t destroyKey(SimDcmdCall& c) {
    SimLockKey& k = c.ctrl.family<SimLockKey>();
    if (!k.assigned) return TDX_STAT_WRONG_STATE;
    k = SimLockKey();
    return c.done();
}

std::uint32_t keyIdRead(SimDcmdCall& c) {
    _CV_CTRL_LOCK_KEY_TEXT t{};
    std::strncpy(t.text, c.ctrl.family<SimLockKey>().id.c_str(), sizeof t.text - 1);
    return c.answerRecord(t);
}

std::uint32_t keyIdWrite(SimDcmdCall& c) {
    SimLockKey& k = c.ctrl.family<SimLockKey>();
    if (!k.assigned) return TDX_STAT_WRONG_STATE;
    _CV_CTRL_LOCK_KEY_TEXT t;
    std::memcpy(&t, c.req.data, sizeof t);
    k.id = textOf(t.text, sizeof t.text);
    return c.done();
}

std::uint32_t suggestedKey(SimDcmdCall& c) {
    _CV_CTRL_LOCK_KEY_TEXT t{};
    std::strncpy(t.text, "Tessel-Suggested-Key-0001", sizeof t.text - 1);
    return c.answerRecord(t);
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kCtrlCreateLockKey, &createKey}, {FwCmd::kCtrlGetSuggestedLockKey, &suggestedKey},
    {FwCmd::kCtrlGetLockKeyId, &keyIdRead},  {FwCmd::kCtrlSetLockKeyId, &keyIdWrite},
    {FwCmd::kCtrlVerifyLockKey, &checkKey},  {FwCmd::kCtrlRekeyLockKey, &rekey},
    {FwCmd::kCtrlEscrowLockKey, &checkKey},  {FwCmd::kCtrlDestroyLockKey, &destroyKey},
};

void lockKeyInfo(const SimController& c, _CV_CTRL_INFO& i) {
    if (c.family<SimLockKey>().assigned)
        i.adapterStatus = static_cast<std::uint16_t>(i.adapterStatus | (1u << _CV_CTRL_INFO::lockKeyAssigned));
}

const SimRenderer::CtrlInfoPart kInfo{"security key", &lockKeyInfo};
const SimFieldsSection<SimLockKey> kSection{"security key", nullptr, SimFieldsSection<SimLockKey>::kAlways};

}  // namespace

}  // namespace tarnsim
