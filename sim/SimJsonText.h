// Reading the state file's text into a JSON value.
//
// The file is read on every run, and most of a run's own work is small
// next to it: the text the simulator writes (objects, lists, whole numbers,
// plain ASCII texts, true, false and null) is read by a parser of its own
// that builds each value in place. Whatever else a file holds (fractions,
// exponents, \u escapes, bytes above 0x7F, control characters, anything
// malformed) is read by the JSON library's parser instead, so that the value
// and every refusal (with its message) are exactly the library's.
#ifndef SIMJSONTEXT_H
#define SIMJSONTEXT_H

#include <string>

#include <nlohmann/json.hpp>

namespace tarnsim {

class SimJsonText {
public:
    // The value `text` holds, as nlohmann::json::parse gives it; throws
    // what that throws for a text it refuses.
    static nlohmann::json parse(const std::string& text);
    // The same value for the texts the parser of its own reads; false (with
    // `out` unspecified) for any other, which parse() leaves to the library.
    static bool parsePlain(const std::string& text, nlohmann::json& out);
};

}  // namespace tarnsim

#endif
