// The logical-drive abilities (SimLdFeatures.h): their part of the state
// file and of the controller information.
#include "SimLdFeatures.h"
#include "SimRenderer.h"
#include "SimStateSection.h"
#include "_CV_CTRL_INFO.h"

namespace tarnsim {

namespace {

constexpr std::uint32_t bit(unsigned b) { return 1u << b; }

// The capability bits of the abilities the logical-drive descriptions show.
void ldFeaturesInfo(const SimController& c, _CV_CTRL_INFO& i) {
    const SimLdFeatures& lf = c.family<SimLdFeatures>();
    if (!lf.allowedOps) i.adapterOperations &= ~bit(_CV_CTRL_INFO::supportAllowedOps);
    if (lf.powerSavings) i.ldOperations |= bit(_CV_CTRL_INFO::supportPowerSavings);
    if (lf.psMaxWithCache) i.ldOperations |= bit(_CV_CTRL_INFO::supportPSMaxWithCache);
    if (lf.bbm) i.ldOperations |= bit(_CV_CTRL_INFO::ldbbm);
    if (lf.mirrors) i.ldOperations |= bit(_CV_CTRL_INFO::supportBreakMirror);
    if (lf.pi) i.adapterOperations2 |= bit(_CV_CTRL_INFO::supportPIcontroller);
    if (lf.emulatedDrives) i.adapterOperations2 |= bit(_CV_CTRL_INFO::supportEmulatedDrives);
    if (!lf.diskCacheChange) i.ldOperations &= ~bit(_CV_CTRL_INFO::diskCachePolicy);
    if (lf.blockSsdWriteCache) i.adapterOperations2 |= bit(_CV_CTRL_INFO::blockSSDWriteCacheChange);
    if (lf.sscWriteBack)
        i.adapterStatus = static_cast<std::uint16_t>(i.adapterStatus | bit(_CV_CTRL_INFO::SSCPolicyWB));
}

const SimRenderer::CtrlInfoPart kInfo{"ldFeatures", &ldFeaturesInfo};

// Kept only where they differ from a new controller's, so that the next run
// sees the same abilities.
const SimFieldsSection<SimLdFeatures> kSection{"ldFeatures", SimFieldsSection<SimLdFeatures>::kWhenChanged};

}  // namespace

}  // namespace tarnsim
