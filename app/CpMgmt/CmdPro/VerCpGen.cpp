// Start-up registration of the version and help processor for the tokens
// -v, -help, -h and ?.
#include "AppVersionCp.h"
#include "CpRegistration.h"

static CpRegistration<AppVersionCp> gAppVersionReg;
