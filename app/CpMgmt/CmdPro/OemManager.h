// Maps the OEM named in a controller-settings file to the OEM code that the
// controller reports.
#ifndef OEMMANAGER_H
#define OEMMANAGER_H

#include <cstdint>

typedef struct _OEMCode {
    std::uint32_t Code;     // the OEM code, 1 to 10
    std::uint32_t secCode;  // weighted character sum of the OEM's name
} OEMCode;

class OemManager {
public:
    OemManager();
    virtual ~OemManager();

    // A leading decimal digit makes the text a number (above 10 gives 10);
    // otherwise the name's sum is looked up in the OEM table; an unknown
    // name gives 10.
    std::uint32_t getOemCode(const char* name);

    // Sum over the characters of (position + 1) x character, the character
    // taken as a signed 8-bit value.
    std::uint32_t getSecCode(const char* name);

    // The OEM names behind the table rows (code 1 to 10), for tests and
    // listings; null for a code outside 1 to 10.
    static const char* getOemName(std::uint32_t code);

private:
    // Kept as part of the manager's record; getOemCode works from the table.
    [[maybe_unused]] OEMCode oemCode_;
};

#endif
