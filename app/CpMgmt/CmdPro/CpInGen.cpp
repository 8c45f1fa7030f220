#include "CpInGen.h"

void initCmdPro() {}
