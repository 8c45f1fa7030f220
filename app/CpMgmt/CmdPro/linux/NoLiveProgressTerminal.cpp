#include "ProgressTerminal.h"

// The Linux build has no live progress display: the commands that offer
// one end at once.
std::unique_ptr<ProgressTerminal> newLiveProgressTerminal() { return nullptr; }
