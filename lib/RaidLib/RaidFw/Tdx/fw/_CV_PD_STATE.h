// Firmware states of a physical drive (the fwState field of the drive
// information and of an array's drive entries). Self-contained so that the
// simulated controller uses the same values.
#ifndef _CV_PD_STATE_H
#define _CV_PD_STATE_H

#include <cstdint>

enum _CV_PD_STATE : std::uint16_t {
    kPdUnconfiguredGood = 0x00,
    kPdUnconfiguredBad = 0x01,
    kPdHotSpare = 0x02,
    kPdOffline = 0x10,
    kPdFailed = 0x11,
    kPdRebuild = 0x14,
    kPdOnline = 0x18,
    kPdCopyback = 0x20,
    kPdJbod = 0x40,  // a system drive
    kPdUnconfiguredShielded = 0x80,
    kPdHotSpareShielded = 0x82,
    kPdConfiguredShielded = 0x90,
};

#endif
