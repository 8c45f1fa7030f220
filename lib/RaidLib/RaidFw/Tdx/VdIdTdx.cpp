/*
 * Keeps a target id and sequence number together, with the base class's display number derived
 * from the id at construction and on each setTargetId call.
 */
#include "VdIdTdx.h"

#include <cstdio>

VdIdTdx::VdIdTdx(U8 /*displayId*/, U16 targetId, U16 seqNumber)
    : VdId(static_cast<U8>(targetId & 0xFFu)), targetId_(targetId), seqNumber_(seqNumber) {}

VdIdTdx::~VdIdTdx() {}

string VdIdTdx::toString() {
    char text[48];
    std::snprintf(text, sizeof text, "Target Id: %u, Sequence: %u", static_cast<unsigned>(targetId_),
                  static_cast<unsigned>(seqNumber_));
    return string(text);
}

bool VdIdTdx::operator==(const VdId& other) {
    // The pointer form of the cast yields null for another id type instead of throwing.
    const VdIdTdx* that = dynamic_cast<const VdIdTdx*>(&other);
    return that != nullptr && that->targetId_ == targetId_;
}

void VdIdTdx::setTargetId(U16 targetId) {
    targetId_ = targetId;
    setDisplayId(static_cast<U8>(targetId & 0xFFu));
}
