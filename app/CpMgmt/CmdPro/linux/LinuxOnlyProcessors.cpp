// The processors of the Linux-only commands (-AdpGetPciInfo, -AdpSettings),
// registered in the Linux build only.
#include "AdpGetPciInfoCp.h"
#include "AdpSettingsQrvCp.h"
#include "CpRegistration.h"

static CpRegistration<AdpGetPciInfoCp> gAdpGetPciInfoCpReg;
static CpRegistration<AdpSettingsQrvCp> gAdpSettingsQrvCpReg;
