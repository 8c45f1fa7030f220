// Builds SES configuration and status pages for the reader's tests: type
// descriptor headers with their element counts, and a status page holding
// one overall and the individual elements per header.
#ifndef SESPAGEBUILDER_H
#define SESPAGEBUILDER_H

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "_ENCL_CONFIG_T.h"

namespace sestest {

typedef std::vector<std::uint8_t> Bytes;

struct TypeHeader {
    std::uint8_t type;
    std::uint8_t count;
    std::uint8_t textLength;
};

// The configuration page: its header, the primary enclosure descriptor of
// `descriptorLength` bytes after its own header, then the type headers.
inline Bytes configPage(const std::vector<TypeHeader>& headers, std::uint8_t descriptorLength = 36) {
    Bytes p = {0x01, 0, 0, 0, 0, 0, 0, 0, 0x11, 0, static_cast<std::uint8_t>(headers.size()), descriptorLength};
    p.resize(p.size() + descriptorLength, ' ');
    for (const TypeHeader& h : headers) p.insert(p.end(), {h.type, h.count, 0, h.textLength});
    const std::size_t n = p.size() - 4;
    p[2] = static_cast<std::uint8_t>(n >> 8);
    p[3] = static_cast<std::uint8_t>(n);
    return p;
}

// The status page: element k of header t holds the bytes {status, t, k, 0x5A}.
inline Bytes statusPage(const std::vector<TypeHeader>& headers, std::uint8_t status = 1) {
    Bytes p = {0x02, 0, 0, 0, 0, 0, 0, 0};
    for (std::size_t t = 0; t < headers.size(); ++t) {
        p.insert(p.end(), {status, 0, 0, 0});  // overall
        for (unsigned k = 0; k < headers[t].count; ++k)
            p.insert(p.end(), {status, static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(k), 0x5A});
    }
    const std::size_t n = p.size() - 4;
    p[2] = static_cast<std::uint8_t>(n >> 8);
    p[3] = static_cast<std::uint8_t>(n);
    return p;
}

// A configuration record holding `page` (cut to the buffer) as read.
inline _ENCL_CONFIG_T config(const Bytes& page) {
    _ENCL_CONFIG_T c;
    std::memset(&c, 0, sizeof c);
    std::memcpy(c.configPageBuffer, page.data(), std::min(page.size(), sizeof c.configPageBuffer));
    return c;
}

}  // namespace sestest

#endif
