#include "SimFieldTable.h"

namespace tarnsim {

const SimField* SimFieldTable::find(const std::string& name) const {
    for (const auto& f : fields_)
        if (name == f.name) return &f;
    return nullptr;
}

bool SimFieldTable::fits(const SimField& f, std::uint64_t value) {
    return f.width >= 8 || (value >> (8 * f.width)) == 0;
}

std::uint64_t SimFieldTable::get(const std::uint8_t* block, const SimField& f) {
    std::uint64_t v = 0;
    for (std::size_t k = 0; k < f.width; ++k) v |= static_cast<std::uint64_t>(block[f.offset + k]) << (8 * k);
    return v;
}

void SimFieldTable::set(std::uint8_t* block, const SimField& f, std::uint64_t value) {
    for (std::size_t k = 0; k < f.width; ++k) block[f.offset + k] = static_cast<std::uint8_t>(value >> (8 * k));
}

void SimFieldTable::apply(const SimFieldValues& values, std::uint8_t* block) const {
    for (const auto& kv : values)
        if (const SimField* f = find(kv.first)) set(block, *f, kv.second);
}

SimFieldValues SimFieldTable::read(const std::uint8_t* block) const {
    SimFieldValues out;
    for (const auto& f : fields_) out[f.name] = get(block, f);
    return out;
}

}  // namespace tarnsim
