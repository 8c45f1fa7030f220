// Bytes kept in the state file as hexadecimal text without separators
// ("01A0FF"): raw SES pages, firmware received so far.
#ifndef SIMHEX_H
#define SIMHEX_H

#include <cstdint>
#include <string>
#include <vector>

namespace tarnsim {

inline std::vector<std::uint8_t> fromHex(const std::string& s) {
    std::vector<std::uint8_t> b;
    b.reserve(s.size() / 2);
    for (std::size_t i = 0; i + 1 < s.size(); i += 2)
        b.push_back(static_cast<std::uint8_t>(std::stoul(s.substr(i, 2), nullptr, 16)));
    return b;
}

inline std::string toHex(const std::vector<std::uint8_t>& b) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(2 * b.size());
    for (std::uint8_t v : b) {
        s.push_back(kDigits[v >> 4]);
        s.push_back(kDigits[v & 0x0F]);
    }
    return s;
}

}  // namespace tarnsim

#endif
