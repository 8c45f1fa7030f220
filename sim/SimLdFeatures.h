// The controller's logical-drive abilities, which the logical-drive
// descriptions and the controller information show (SimLdFeatures.cpp).
//
// State file: `ldFeatures` of each controller, written when it differs
// from the built-in one: `allowedOps` (the controller validates allowed
// operations; true), `powerSavings`, `psMaxWithCache`, `bbm` (the bad-block
// logs), `pi`, `emulatedDrives`, `sscWriteBack`, `snapshots`, `mirrors`,
// `secureErase` (logical-drive operations beyond the basic ones: their
// allowed-operation bits stay clear without them), `diskCacheChange`
// (disk-cache policy changes allowed at all; true),
// `blockSsdWriteCache` (refused on logical drives with solid-state members)
// and `autoBgi` (the controller's background-initialisation setting: a new
// redundant logical drive starts its background initialisation; true).
#ifndef SIMLDFEATURES_H
#define SIMLDFEATURES_H

#include "SimFamily.h"

namespace tarnsim {

struct SimLdFeatures {
    bool allowedOps = true;
    bool powerSavings = false;
    bool psMaxWithCache = false;
    bool bbm = false;
    bool pi = false;
    bool emulatedDrives = false;
    bool sscWriteBack = false;
    bool snapshots = false;
    bool mirrors = false;
    bool secureErase = false;
    bool diskCacheChange = true;
    bool blockSsdWriteCache = false;
    bool autoBgi = true;

    template <class S, class F>
    static void fields(S& l, F&& f) {
        f("allowedOps", l.allowedOps);
        f("powerSavings", l.powerSavings);
        f("psMaxWithCache", l.psMaxWithCache);
        f("bbm", l.bbm);
        f("pi", l.pi);
        f("emulatedDrives", l.emulatedDrives);
        f("sscWriteBack", l.sscWriteBack);
        f("snapshots", l.snapshots);
        f("mirrors", l.mirrors);
        f("secureErase", l.secureErase);
        f("diskCacheChange", l.diskCacheChange);
        f("blockSsdWriteCache", l.blockSsdWriteCache);
        f("autoBgi", l.autoBgi);
    }
};

}  // namespace tarnsim

#endif
