// -AdpBIOS: shows or changes the controller's BIOS settings. Works on the
// 64-byte BIOS data block itself: read, one field changed, the whole block
// written back with a fresh checksum.
#ifndef ADPBIOSCP_H
#define ADPBIOSCP_H

#include <cstdint>

#include "CommandProcessor.h"
#include "TokenIds.h"
#include "_CV_BIOS_DATA.h"

class ParsedObject;

class AdpBiosCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPBIOS};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Whether this form changes the controller. -Dsply only reads.
    static bool changesController(const ParsedObject& po);

    AdpBiosCp();

    int process(CpController* cpController, ParsedObject* parsedObject) override;

private:
    // Sets one byte of the block to `wanted` and writes the block, unless it
    // already holds that value. Messages take the text first and the adapter
    // second.
    int change(CpController* cpController, int displayId, std::uint8_t* field, std::uint8_t wanted, unsigned already,
               unsigned failed, unsigned done, const char* state, const char* verb);

    _CV_BIOS_DATA cvBiosData_;
};

#endif
