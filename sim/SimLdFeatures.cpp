// The logical-drive abilities' part of the state file (SimLdFeatures.h).
#include "SimLdFeatures.h"
#include "SimStateSection.h"

namespace tarnsim {

namespace {

// Kept only where they differ from a new controller's, so that the next run
// sees the same abilities.
const SimFieldsSection<SimLdFeatures> kSection{"ldFeatures", SimFieldsSection<SimLdFeatures>::kWhenChanged};

}  // namespace

}  // namespace tarnsim
