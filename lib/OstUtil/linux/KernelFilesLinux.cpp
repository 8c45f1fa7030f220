#include "KernelFiles.h"

namespace {
// The process and system information file systems; the kernel's other file
// systems of the kind (debugging, tracing, control groups, security) are
// mounted inside /sys.
const char* const kTrees[] = {"/proc", "/sys", nullptr};
}  // namespace

const char* const* kernelFileTrees() { return kTrees; }
