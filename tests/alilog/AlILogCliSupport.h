// What the end-to-end tests of the diagnostic report and the terminal log
// share: the state files of fixtures/.
#ifndef ALILOGCLISUPPORT_H
#define ALILOGCLISUPPORT_H

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace alilogtest {

inline nlohmann::json fixture(const std::string& name) {
    std::ifstream in(std::string(ALILOG_DIR) + "/fixtures/" + name + ".json");
    return nlohmann::json::parse(in);
}

}  // namespace alilogtest

#endif
