// The edition flag read by the exit path (declared in CpController.h).
#include "CpController.h"

bool isOEMHarbel = false;
