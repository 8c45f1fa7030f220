/*
 * Turns the bit words for a controller's interfaces and RAID levels into text by walking fixed
 * tables of bit numbers and words. An interface lookup stops at the first row whose bit is set,
 * while the two RAID-level functions go through the whole of kLevels and join the words of the
 * rows that match. Table order is therefore both priority and output order.
 */
#include "CtrlInfoText.h"

#include "_CV_CTRL_INFO.h"

namespace {

using C = _CV_CTRL_INFO;

bool bit(std::uint32_t word, unsigned n) { return ((word >> n) & 1u) != 0; }

struct NameRow {
    unsigned bit;
    const char* name;
};

const NameRow kHostInterfaces[] = {
    {C::PCIX, "PCIX"}, {C::PCIE, "PCIE"}, {C::iSCSI, "iSCSI"}, {C::HOST_SAS_3G, "SAS-3G"}};

const NameRow kDeviceInterfaces[] = {
    {C::SPI, "SPI"},       {C::SATA_1_5G, "SATA-1-5G"}, {C::SATA_3G, "SATA-3G"},
    {C::SAS_3G, "SAS-3G"}, {C::SAS_6G, "SAS-6G"},       {C::SAS_12G, "SAS-12G"},
};

// With several bits set the earlier row wins: SPI and SAS-6G together give "SPI". The result
// points to a string literal, so the caller has nothing to free.
template <unsigned N>
const char* firstSet(const NameRow (&rows)[N], std::uint32_t bits) {
    for (const NameRow& r : rows) {
        if (bit(bits, r.bit)) return r.name;
    }
    return "UNKNOWN";
}

// One RAID-level bit: whether it counts when set (RAID00 is a bit of "not
// supported"), the adapter page's word first in its list and after another
// word, and the diagnostic report's word (none for the layout rows).
struct LevelRow {
    unsigned bit;
    bool whenSet;
    const char* listedFirst;
    const char* listedAfter;
    const char* shortWord;
};

const LevelRow kLevels[] = {
    {C::raidLevel_0, true, "RAID0", "RAID0", "0"},
    {C::raidLevel_1, true, "RAID1", ", RAID1", "1"},
    {C::raidLevel_5, true, "RAID5", ", RAID5", "5"},
    {C::raidLevel_1E, true, "RAID1E", ", RAID1E", "1E"},
    {C::raidLevel_6, true, "RAID6", ", RAID6", "6"},
    {C::raidLevel_00_unsupported, false, "RAID00", ", RAID00", "00"},
    {C::raidLevel_10, true, "RAID10", ", RAID10", "10"},
    {C::raidLevel_50, true, "RAID50", ", RAID50", "50"},
    {C::raidLevel_60, true, "RAID60", ", RAID60", "60"},
    {C::raidLevel_1E_RLQ0, true, "PRL 11", ", PRL 11", "PRL 11"},
    {C::raidLevel_1E0_RLQ0, true, "PRL 11 with spanning", ", PRL 11 with spanning", "PRL 11 with spanning"},
    {C::SRL_03, true, "SRL 3 supported", ", SRL 3 supported", "SRL 3 supported"},
    {C::raidLevel_1E_RLQ0, true, "RLQ0 DDF layout with no span supported", ", PRL11-RLQ0 DDF layout with no span",
     nullptr},
    {C::raidLevel_1E0_RLQ0, true, "RLQ0 DDF layout with span supported", ", PRL11-RLQ0 DDF layout with span", nullptr},
};

}  // namespace

const char* CtrlInfoText::hostInterface(std::uint8_t bits) { return firstSet(kHostInterfaces, bits); }

const char* CtrlInfoText::deviceInterface(std::uint8_t bits) { return firstSet(kDeviceInterfaces, bits); }

std::string CtrlInfoText::raidLevelsListed(std::uint32_t levels) {
    std::string t;
    for (const LevelRow& r : kLevels) {
        // A row counts when its bit equals whenSet, so the RAID00 row is taken while its bit is
        // clear. A word of 0 thus gives "RAID00", and "NONE" needs that bit set and the other
        // rows' bits clear.
        if (bit(levels, r.bit) != r.whenSet) continue;
        t += t.empty() ? r.listedFirst : r.listedAfter;
    }
    return t.empty() ? "NONE" : t;
}

std::string CtrlInfoText::raidLevelsShort(std::uint32_t levels) {
    std::string t;
    for (const LevelRow& r : kLevels) {
        // The null test comes first because appending a null shortWord would be undefined; it also
        // keeps the bits that stand in two rows from being printed twice.
        if (r.shortWord == nullptr || bit(levels, r.bit) != r.whenSet) continue;
        if (!t.empty()) t += ' ';
        t += r.shortWord;
    }
    return t.empty() ? "NONE" : t;
}
