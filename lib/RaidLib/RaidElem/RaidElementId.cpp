/*
 * Supplies the body that derived destructors need from the pure virtual one.
 */
#include "RaidElementId.h"

RaidElementId::~RaidElementId() {}
