/*
 * Renders a drive's identifier as text from its device id alone.
 */
#include "PdIdTdx.h"

#include <cstdio>

PdIdTdx::~PdIdTdx() {}

string PdIdTdx::toString() {
    char text[48];
    std::snprintf(text, sizeof text, "Device Id: %u", static_cast<unsigned>(deviceId_));
    return string(text);
}
