#include "KernelFiles.h"

namespace {
// The process file system, the contract and object file systems under
// /system, and the device trees.
const char* const kTrees[] = {"/proc", "/system", "/devices", "/dev", nullptr};
}  // namespace

const char* const* kernelFileTrees() { return kTrees; }
