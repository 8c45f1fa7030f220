// The fields of the controller information that a state file may set
// (`ctrlInfo`): the creation limits and capability words a test needs to
// vary. Every other field is rendered from the controller's model.
#include "SimFieldTable.h"

#include "_CV_CTRL_INFO.h"

namespace tarnsim {

namespace {

// Entry `i` of pdsForRaidLevels, named as the controller information's index.
SimField pdsFor(const char* name, unsigned i) {
    // One entry of the array is not a member of its own, so its offset is worked out here: entries
    // are 2 bytes wide, and index 3 lies 6 bytes past the array's start. The index is not checked,
    // so it must be one of the structure's own pds constants.
    return SimField{name, offsetof(_CV_CTRL_INFO, pdsForRaidLevels) + 2 * i, 2};
}

}  // namespace

// simLevelFits and simMayMix decide by raidLevels, adapterOperations, pdMixSupport and the pds
// entries, so these are the fields to set when a test is to change which levels, spans, drive
// counts or drive mixes are accepted.
const SimFieldTable& SimFieldTable::ctrlInfo() {
    // Built on the first call and shared by later ones. The language makes this initialization
    // thread-safe, and the returned reference stays valid until static objects are destroyed at
    // exit.
    static const SimFieldTable table("_CV_CTRL_INFO", sizeof(_CV_CTRL_INFO),
                                     {
                                         SIM_FIELD(_CV_CTRL_INFO, maxSpans),
                                         SIM_FIELD(_CV_CTRL_INFO, maxLDs),
                                         SIM_FIELD(_CV_CTRL_INFO, hwPresent),
                                         SIM_FIELD(_CV_CTRL_INFO, raidLevels),
                                         SIM_FIELD(_CV_CTRL_INFO, adapterOperations),
                                         SIM_FIELD(_CV_CTRL_INFO, pdOperations),
                                         SIM_FIELD(_CV_CTRL_INFO, pdMixSupport),
                                         SIM_FIELD(_CV_CTRL_INFO, adapterOperations2),
                                         SIM_FIELD(_CV_CTRL_INFO, stripeSizeOptionsMin),
                                         SIM_FIELD(_CV_CTRL_INFO, stripeSizeOptionsMax),
                                         SIM_FIELD(_CV_CTRL_INFO, maxConfigurableSSCSize),
                                         SIM_FIELD(_CV_CTRL_INFO, currentSSCsize),
                                         pdsFor("pdsRaid0", _CV_CTRL_INFO::pdsRaid0),
                                         pdsFor("pdsRaid1", _CV_CTRL_INFO::pdsRaid1),
                                         pdsFor("pdsRaid5", _CV_CTRL_INFO::pdsRaid5),
                                         pdsFor("pdsRaid1E", _CV_CTRL_INFO::pdsRaid1E),
                                         pdsFor("pdsRaid6", _CV_CTRL_INFO::pdsRaid6),
                                         pdsFor("pdsRaid10", _CV_CTRL_INFO::pdsRaid10),
                                         pdsFor("pdsRaid50", _CV_CTRL_INFO::pdsRaid50),
                                         pdsFor("pdsRaid60", _CV_CTRL_INFO::pdsRaid60),
                                         pdsFor("pdsRaid1E_RLQ0", _CV_CTRL_INFO::pdsRaid1E_RLQ0),
                                         pdsFor("pdsRaid1E0_RLQ0", _CV_CTRL_INFO::pdsRaid1E0_RLQ0),
                                     });
    return table;
}

}  // namespace tarnsim
