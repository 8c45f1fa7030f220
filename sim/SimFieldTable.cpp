/*
 * Moves integer fields between named values and a raw record, one byte at a time, so neither
 * alignment nor host byte order matters. The constructor builds a name index once, and find
 * searches it on behalf of apply; read walks the fields directly.
 */
#include "SimFieldTable.h"

#include <algorithm>
#include <cstring>

namespace tarnsim {

SimFieldTable::SimFieldTable(const char* record, std::size_t size, std::vector<SimField> fields)
    : record_(record), size_(size), fields_(std::move(fields)) {
    for (std::size_t k = 0; k < fields_.size(); ++k) byName_.push_back(k);
    // Stable, so that of two fields of one name the first is found.
    std::stable_sort(byName_.begin(), byName_.end(), [this](std::size_t a, std::size_t b) {
        return std::strcmp(fields_[a].name, fields_[b].name) < 0;
    });
}

const SimField* SimFieldTable::find(const std::string& name) const {
    // This must order names as the constructor's sort does; both compare bytes as unsigned. The
    // lower bound lands on the first of equal names.
    const auto it = std::lower_bound(byName_.begin(), byName_.end(), name, [this](std::size_t k, const std::string& n) {
        return n.compare(fields_[k].name) > 0;
    });
    return it != byName_.end() && name == fields_[*it].name ? &fields_[*it] : nullptr;
}

bool SimFieldTable::fits(const SimField& f, std::uint64_t value) {
    // Width 8 is tested first because shifting a 64-bit value by 64 is undefined. For width 2,
    // 0x10000 >> 16 leaves 1, so it does not fit.
    return f.width >= 8 || (value >> (8 * f.width)) == 0;
}

std::uint64_t SimFieldTable::get(const std::uint8_t* block, const SimField& f) {
    std::uint64_t v = 0;
    for (std::size_t k = 0; k < f.width; ++k) v |= static_cast<std::uint64_t>(block[f.offset + k]) << (8 * k);
    return v;
}

void SimFieldTable::set(std::uint8_t* block, const SimField& f, std::uint64_t value) {
    // Bytes beyond the width are dropped: 0x1234 in a one-byte field stores 0x34.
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
