// Rules the configuration add, the hot-spare make, the reconstruction and
// the foreign import share (SimConfigRules.cpp): the RAID levels the
// controller offers for a drive count, which drive kinds may share a
// logical drive, and whether an array still has its data (what a drive
// must be to take part: SimDriveRules.h).
#ifndef SIMCONFIGRULES_H
#define SIMCONFIGRULES_H

#include <cstdint>
#include <vector>

#include "SimModel.h"
#include "_CV_CTRL_INFO.h"

namespace tarnsim {

// The controller information as the host reads it.
_CV_CTRL_INFO simCtrlInfo(const SimController& c);

// Primary RAID levels of a logical drive record.
constexpr std::uint8_t kPrl0 = 0;
constexpr std::uint8_t kPrl1 = 1;
constexpr std::uint8_t kPrl5 = 5;
constexpr std::uint8_t kPrl6 = 6;
constexpr std::uint8_t kPrl1Many = 0x11;  // a mirror over more than two drives

// Whether the controller offers the primary level `prl` over `spans` spans
// of `drives` drives each: the level bit, spanning, and the drive counts
// the controller information gives (a plain level's count its drives, a
// spanned level's all drives of its spans), with at least 2 drives per
// span of a mirror, 3 of a RAID 5 or 6.
bool simLevelFits(const _CV_CTRL_INFO& info, std::uint8_t prl, unsigned spans, unsigned drives);

// Whether two drives may share a logical drive by the controller's mixing
// bits: drives of other media need allowMixSSDHDDInLD; hard disks of other
// interfaces allowMixInLD, solid-state drives of other interfaces
// allowSSDMixInLD.
bool simMayMix(const _CV_CTRL_INFO& info, const SimDrive& a, const SimDrive& b);

// Whether every pair of the drives may share a logical drive (unknown and
// missing device ids are skipped).
bool simMayMixAll(const SimController& c, const _CV_CTRL_INFO& info, const std::vector<std::uint16_t>& drives);

// Whether the array still has its data: no logical drive on it is offline
// (each within its level's fault tolerance; a RAID 0 tolerates none). Only
// then is a row of it rebuilt, by a hot spare or by the host.
bool simArrayHasData(const SimController& c, std::uint16_t arrayRef);

// The array that holds the drive; null when none does.
const SimArray* simArrayOfDrive(const SimController& c, std::uint16_t deviceId);

}  // namespace tarnsim

#endif
