// The controller's drive-security key (SimSecurityCommands.cpp).
//
// State file, in each controller's object, always written:
// `lockKeyAssigned`, `lockKeyId`, `lockKeyDigest` and `lockKeyPendingDigest`
// (a changed key until the old one is given). Only a digest of a key is
// kept, never its text; the journal records neither the data nor the
// mailbox of the key commands.
#ifndef SIMLOCKKEY_H
#define SIMLOCKKEY_H

#include <cstdint>
#include <string>

#include "SimFamily.h"

namespace tarnsim {

struct SimLockKey {
    bool assigned = false;
    std::uint64_t digest = 0;
    std::uint64_t pendingDigest = 0;
    std::string id;

    template <class S, class F>
    static void fields(S& k, F&& f) {
        f("lockKeyId", k.id);
        f("lockKeyAssigned", k.assigned);
        f("lockKeyDigest", k.digest);
        f("lockKeyPendingDigest", k.pendingDigest);
    }
};

}  // namespace tarnsim

#endif
