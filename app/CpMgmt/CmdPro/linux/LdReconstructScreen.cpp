// The live reconstruction display's screen: none on Linux (tests put
// their own).
#include "LdReconstructCp.h"

namespace {

void screenNone() {}
bool screenNoKey() { return false; }

}  // namespace

LdReconstructCp::Screen LdReconstructCp::screen_ = {&screenNone, &screenNone, &screenNoKey, &screenNone, &screenNone};
