/*
 * Keeps the registry of state-file sections and converts numbers and named-field records to and
 * from JSON. Constructing a section registers it, and reading or writing a controller then walks
 * that one registry in name order. A section must therefore be constructed before the first walk
 * that should include it. Bad input ends in the exception thrown by SimJsonReader::fail.
 */
#include "SimStateSection.h"

#include <cctype>
#include <cstdio>

namespace tarnsim {

using nlohmann::json;

// The width is a minimum: 0x1F with width 4 gives "0x001F", while 0x12345 keeps all five digits.
// The buffer has room for widths up to 29.
std::string simHex(std::uint64_t v, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%0*llX", width, static_cast<unsigned long long>(v));
    return buf;
}

// Empty text passes, as zero bytes.
bool simIsHexText(const std::string& s) {
    if (s.size() % 2 != 0) return false;
    for (char ch : s)
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    return true;
}

// Merges into `out`: names absent from the object keep their values, and entries read before a
// failure stay. Errors give the key as the file spells it, even when it was renamed.
void simFieldValuesFrom(const json& j, const std::string& at, const SimFieldTable& table, const char* what,
                        SimFieldValues& out, std::initializer_list<std::pair<const char*, const char*>> renamed) {
    if (!j.is_object()) SimJsonReader::fail(at, "must be an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string where = at + "." + it.key();
        std::string name = it.key();
        for (const auto& rn : renamed)
            if (name == rn.first) name = rn.second;
        const SimField* f = table.find(name);
        if (!f) SimJsonReader::fail(where, std::string("names no ") + what);
        const std::uint64_t v = SimJsonReader::toUnsigned<std::uint64_t>(it.value(), where);
        if (!SimFieldTable::fits(*f, v)) SimJsonReader::fail(where, "is out of range");
        out[name] = v;
    }
}

// Goes by the table, so a value whose name is not in it is left out.
json simFieldValuesTo(const SimFieldTable& table, const SimFieldValues& values, bool all) {
    json out = json::object();
    for (const auto& f : table.fields()) {
        auto it = values.find(f.name);
        if (it != values.end())
            out[f.name] = it->second;
        else if (all)
            out[f.name] = 0;
    }
    return out;
}

namespace {
struct Registry {
    // By name, so that the sections are read in the same order whatever
    // order the families registered in.
    std::map<std::string, const SimStateSection*> sections;
    std::vector<std::string> repeated;
};
// Built on first use, so that the families' registrations may run in any
// order.
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

// The registry keeps a bare pointer and never removes it, so a section must outlive every later
// read or write.
SimStateSection::SimStateSection(const char* name) : name_(name) {
    Registry& r = registry();
    // The first section of a name stays; a later one is only noted as repeated and is never read
    // or written.
    if (!r.sections.emplace(name, this).second) r.repeated.push_back(name);
}

void SimStateSection::readAll(const SimJsonReader& controller, SimController& c) {
    for (const auto& kv : registry().sections) kv.second->read(controller, c);
}

void SimStateSection::writeAll(const SimController& c, json& controller) {
    for (const auto& kv : registry().sections) kv.second->write(c, controller);
}

std::vector<std::string> SimStateSection::names() {
    std::vector<std::string> out;
    for (const auto& kv : registry().sections) out.push_back(kv.first);
    return out;
}

std::vector<std::string> SimStateSection::repeated() { return registry().repeated; }

}  // namespace tarnsim
