// The files of the fault sweep that the build collected: every area's table
// of command lines and its known gaps. The build compiles SweepTables.cpp
// again whenever one of them changes, so that the sweep's test list follows.
#ifndef SWEEPTABLES_H
#define SWEEPTABLES_H

#include <string>
#include <vector>

const std::vector<std::string>& sweepTableFiles();
const std::vector<std::string>& sweepGapFiles();

#endif
