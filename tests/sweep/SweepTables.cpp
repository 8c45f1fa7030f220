/*
 * Serves two lists of file names, each built once, on its first call, from a macro's elements.
 */
#include "SweepTables.h"

#include "CollectedTables.h"

const std::vector<std::string>& sweepTableFiles() {
    static const std::vector<std::string> files = {BREVANT_SWEEP_TABLES};
    return files;
}

const std::vector<std::string>& sweepGapFiles() {
    static const std::vector<std::string> files = {BREVANT_SWEEP_GAPS};
    return files;
}
