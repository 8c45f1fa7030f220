// The words for the controller's interface and RAID-level bits, one table
// each, shared by the adapter page (-AdpAllInfo) and the controller section
// of the diagnostic report (-AdpAlILog). Each page keeps its own joining of
// the RAID-level words.
#ifndef CTRLINFOTEXT_H
#define CTRLINFOTEXT_H

#include <cstdint>
#include <string>

class CtrlInfoText {
public:
    // The first host interface set ("PCIX", "PCIE", "iSCSI", "SAS-3G"), or
    // "UNKNOWN".
    static const char* hostInterface(std::uint8_t bits);
    // The first device interface set, in the order SPI, SATA-1-5G, SATA-3G,
    // SAS-3G, SAS-6G, SAS-12G; "UNKNOWN" when none is.
    static const char* deviceInterface(std::uint8_t bits);

    // The RAID levels as the adapter page lists them: "RAID0, RAID1, ...",
    // with the layouts of the primary levels 11; "NONE" when there is none.
    static std::string raidLevelsListed(std::uint32_t levels);
    // The RAID levels as the diagnostic report lists them: "0 1 5 ...";
    // "NONE" when there is none.
    static std::string raidLevelsShort(std::uint32_t levels);
};

#endif
