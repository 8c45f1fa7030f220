// The controller's drive-security key (SimSecurityCommands.cpp).
//
// State file, in each controller's object, always written:
// - `securityEnabled` (the controller supports drive security; false, the
//   built-in value, answers every key command status 66) and
//   `ekmSupported` (it can take its key from an external key management
//   server);
// - the key: `lockKeyAssigned`, `lockKeyDigest` and
//   `lockKeyPassPhraseDigest` (digests of the key and of the pass phrase
//   given with it), `lockKeyId`, `lockKeyBinding` (4: the key is held by the
//   external key manager, which the controller asks for it; 0: typed) and
//   `lockKeyRebootRequired` (a key from the key manager's boot agent takes
//   effect at the next start);
// - a change waiting for the old key (see the re-key command):
//   `lockKeyPendingDigest`, `lockKeyPendingPassPhraseDigest`,
//   `lockKeyPendingId`, `lockKeyPendingBinding`;
// and, written while it holds entries, `driveKeyIds`: the key id each
// listed drive reports (`deviceId`, `keyId`: a drive locked with another
// controller's key). A secured drive without an entry reports the
// controller's key id.
//
// Only a digest of a key or pass phrase is kept, never its text; the
// journal records neither the data nor the mailbox of the key commands.
#ifndef SIMLOCKKEY_H
#define SIMLOCKKEY_H

#include <cstdint>
#include <string>
#include <vector>

#include "SimFamily.h"

namespace tarnsim {

struct SimLockKey {
    // lockKeyBinding of a key the external key manager holds.
    static constexpr std::uint8_t kBoundToKeyManager = 4;

    bool securityEnabled = false;
    bool ekmSupported = false;
    bool assigned = false;
    std::uint64_t digest = 0;
    std::uint64_t passPhraseDigest = 0;
    std::string id;
    std::uint8_t binding = 0;
    bool rebootRequired = false;
    std::uint64_t pendingDigest = 0;
    std::uint64_t pendingPassPhraseDigest = 0;
    std::string pendingId;
    std::uint8_t pendingBinding = 0;

    // Whether a change waits for the old key.
    bool changePending() const { return pendingDigest != 0 || pendingBinding == kBoundToKeyManager; }

    template <class S, class F>
    static void fields(S& k, F&& f) {
        f("securityEnabled", k.securityEnabled);
        f("ekmSupported", k.ekmSupported);
        f("lockKeyId", k.id);
        f("lockKeyAssigned", k.assigned);
        f("lockKeyDigest", k.digest);
        f("lockKeyPassPhraseDigest", k.passPhraseDigest);
        f("lockKeyBinding", k.binding);
        f("lockKeyRebootRequired", k.rebootRequired);
        f("lockKeyPendingDigest", k.pendingDigest);
        f("lockKeyPendingPassPhraseDigest", k.pendingPassPhraseDigest);
        f("lockKeyPendingId", k.pendingId);
        f("lockKeyPendingBinding", k.pendingBinding);
    }
};

// The key ids of drives locked with a key other than the controller's.
struct SimDriveKeyId {
    std::uint16_t deviceId = 0;
    std::string keyId;

    template <class S, class F>
    static void fields(S& d, F&& f) {
        f("deviceId", d.deviceId);
        f("keyId", d.keyId);
    }
};

struct SimDriveKeyIds {
    std::vector<SimDriveKeyId> drives;
};

}  // namespace tarnsim

#endif
