// The one rule book of the drives (SimDriveRules.cpp): what a drive must be
// to join an array, become a spare, take a failed member's row, be copied
// to, fill a missing row, be added by a reconstruction, be made JBOD,
// cleared, erased or prepared for removal, or come in with a foreign
// configuration, and the status each command answers for each rule it
// breaks. Every command that takes a drive asks it; sim/README.md lists the
// rules (*The drive rules*).
//
// The rules, in the order they are asked:
// - free: unconfigured good (a spare taking a row: a hot spare), in no
//   array and no spare record (an instant erase also takes an
//   unconfigured-bad drive);
// - not foreign: a drive carrying another controller's configuration takes
//   no role until that configuration is imported or cleared (it may still
//   be cleared, erased or prepared for removal);
// - not reserved: not prepared for removal (except to undo it), not added
//   by a running reconstruction;
// - idle: no clear, erase, rebuild or copyback runs on it;
// and, where the drive goes into an array (its place):
// - the members' block size;
// - a kind the controller's mixing bits let share a logical drive with each
//   member (a spare taking a row also of the replaced member's media);
// - able to encrypt when a logical drive of the array is secured;
// - at least what each member holds of the array.
#ifndef SIMDRIVERULES_H
#define SIMDRIVERULES_H

#include <cstdint>
#include <string>
#include <vector>

#include "SimModel.h"

namespace tarnsim {

class SimDriveRules {
public:
    // What the drive is asked to do.
    enum Use {
        kMember,           // a member of a new array (configuration add)
        kSpare,            // a hot spare, global or dedicated
        kSpareForRow,      // a hot spare taking a failed member's row
        kCopyDestination,  // the destination of a copyback
        kReplaceMissing,   // filling a missing row
        kReconAdd,         // added to its logical drive by a reconstruction
        kJbod,             // made a JBOD (system) drive
        kClear,
        kErase,         // a secure erase that overwrites the drive
        kInstantErase,  // a self-encrypting drive's instant erase, or its recovery
        kPrepareRemoval,
        kForeignImport,  // a member of a foreign configuration imported
        kUseCount
    };
    // The rules, in the order they are asked.
    enum Rule { kMet, kNotFree, kForeign, kReserved, kBusy, kBlockSize, kKind, kSecurity, kTooSmall, kRuleCount };

    // Where the drive would go: the members it would share logical drives
    // with, what each of them holds of the array (0: nothing asked), their
    // block size (0: none), whether a logical drive on the array is
    // secured, and the media it must have (empty: any).
    struct Place {
        std::vector<const SimDrive*> members;
        std::uint64_t blocks = 0;
        std::uint16_t blockSize = 0;
        bool secured = false;
        std::string media;
    };
    // A row of array `a`, whose drive `leaving` (0xFFFF: none) goes.
    static Place placeIn(const SimController& c, const SimArray& a, std::uint16_t leaving = 0xFFFF);

    // The first rule of the drive's own state it breaks for `use`.
    static Rule free(const SimController& c, const SimDrive& d, Use use);
    // The first rule of the place it breaks.
    static Rule fits(const SimController& c, const SimDrive& d, Use use, const Place& place);
    // Both, the drive's state first (no place: only that).
    static Rule broken(const SimController& c, const SimDrive& d, Use use, const Place* place = nullptr);
    // The status the command of `use` answers for `rule` (0 for kMet).
    static std::uint32_t status(Use use, Rule rule);
    // The status for the first rule broken.
    static std::uint32_t refusal(const SimController& c, const SimDrive& d, Use use, const Place* place = nullptr) {
        return status(use, broken(c, d, use, place));
    }

    // An operation (clear, erase, rebuild, copyback) runs on the drive.
    static bool busy(const SimDrive& d) { return !d.operations.empty(); }
    // The drive is held: prepared for removal, or added by a running
    // reconstruction (from its start, though it joins the array only when
    // the reconstruction completes).
    static bool reserved(const SimController& c, const SimDrive& d);
    // A logical drive of the array is secured.
    static bool securedArray(const SimController& c, std::uint16_t arrayRef);
    // The drive took a row of array `a`: on a secured logical drive it is
    // secured with the other members.
    static void joined(SimController& c, SimDrive& d, std::uint16_t arrayRef);
};

}  // namespace tarnsim

#endif
