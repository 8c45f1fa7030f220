// The state file's JSON form of the simulated machine.
#ifndef SIMMODELJSON_H
#define SIMMODELJSON_H

#include <string>

#include <nlohmann/json.hpp>

#include "SimModel.h"

namespace tarnsim {

// Throws std::runtime_error naming the offending field when `j` is not a
// valid machine.
SimMachine machineFromJson(const nlohmann::json& j);
nlohmann::json machineToJson(const SimMachine& m);

// Drive state names used in the file ("online", "hotspare", ...); a number is
// accepted as well.
const char* pdStateName(std::uint16_t state);

}  // namespace tarnsim

#endif
