/*
 * Turns a text naming an OEM into a numeric code. A text starting with a digit is read as a
 * number; any other is reduced to a position-weighted character sum and looked up in a table whose
 * sums the same function computes at compile time, so table and lookup agree. Code 10 is both the
 * last table row and the answer for null, unknown or too large input, so callers cannot tell these
 * apart.
 */
#include "OemManager.h"

#include <cstddef>

namespace {

// The product's OEM editions, code 1 to 10 in ascending order.
constexpr const char* kOemNames[10] = {
    "Zev",       // 1: the maker's own edition
    "Harbel",    // 2
    "Nimbrel",   // 3
    "Castrow",   // 4
    "Veldane",   // 5
    "Pellowen",  // 6
    "Ardith",    // 7
    "Quorvel",   // 8
    "Fennick",   // 9
    "Brandal",   // 10
};

// "Zev" gives 1 x 90 + 2 x 101 + 3 x 118 = 646. Case counts: "zev" gives 678, which no table row
// has.
constexpr std::uint32_t nameSum(const char* name) {
    std::uint32_t sum = 0;
    for (std::uint32_t i = 0; name[i] != '\0'; ++i) {
        const signed char c = static_cast<signed char>(name[i]);
        sum += (i + 1u) * static_cast<std::uint32_t>(static_cast<std::int32_t>(c));
    }
    return sum;
}

const OEMCode OEMs[10] = {
    {1, nameSum("Zev")},     {2, nameSum("Harbel")},   {3, nameSum("Nimbrel")}, {4, nameSum("Castrow")},
    {5, nameSum("Veldane")}, {6, nameSum("Pellowen")}, {7, nameSum("Ardith")},  {8, nameSum("Quorvel")},
    {9, nameSum("Fennick")}, {10, nameSum("Brandal")},
};

// The lookup compares sums alone and takes the first match, so a repeated sum would hide the later
// row.
constexpr bool sumsDistinct() {
    for (int i = 0; i < 10; ++i) {
        for (int j = i + 1; j < 10; ++j) {
            if (nameSum(kOemNames[i]) == nameSum(kOemNames[j])) return false;
        }
    }
    return true;
}
static_assert(sumsDistinct(), "two OEM names share one name sum");

}  // namespace

OemManager::OemManager() : oemCode_{0, 0} {}

OemManager::~OemManager() = default;

std::uint32_t OemManager::getSecCode(const char* name) { return name == nullptr ? 0u : nameSum(name); }

std::uint32_t OemManager::getOemCode(const char* name) {
    if (name == nullptr) return 10;
    if (name[0] >= '0' && name[0] <= '9') {
        // Decimal value of the leading digits; anything above 10 (including
        // a number too long for 32 bits) is 10.
        std::uint32_t value = 0;
        for (const char* p = name; *p >= '0' && *p <= '9'; ++p) {
            value = value * 10u + static_cast<std::uint32_t>(*p - '0');
            // Leaving at the first value above 10 keeps the multiplication from wrapping. "12"
            // goes through 1 and 12 and gives 10, "7x" stops at the x and gives 7, and "0" gives
            // 0.
            if (value > 10u) return 10;
        }
        return value;
    }
    const std::uint32_t sum = getSecCode(name);
    for (std::size_t i = 0; i < sizeof OEMs / sizeof OEMs[0]; ++i) {
        if (OEMs[i].secCode == sum) return OEMs[i].Code;
    }
    return 10;
}

const char* OemManager::getOemName(std::uint32_t code) {
    if (code < 1 || code > 10) return nullptr;
    return kOemNames[code - 1];
}
