// The firmware's drive list as the reports read it (-ShowSummary,
// -AdpAlILog): the header for the count, then the whole list, and the
// drives' INQUIRY texts.
#ifndef PDLISTREADER_H
#define PDLISTREADER_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "_CV_PD_LIST.h"

class Controller;

class PdListReader {
public:
    // Reads the list into `buffer`: 0, the firmware status, or -1 when the
    // buffer cannot be had. The count is that of the whole list, never past
    // what the header announced (nor past the 65535 device ids there are),
    // so that it never runs past the buffer.
    static int read(Controller* controller, std::vector<std::uint8_t>* buffer, std::uint32_t* count);
    static const _CV_PD_LIST* list(const std::vector<std::uint8_t>& buffer) {
        return reinterpret_cast<const _CV_PD_LIST*>(buffer.data());
    }

    // Bytes from..to of INQUIRY data, printable ones as themselves and every
    // other byte as a blank.
    static std::string inquiryText(const std::uint8_t* inquiry, std::size_t from, std::size_t to);
};

#endif
