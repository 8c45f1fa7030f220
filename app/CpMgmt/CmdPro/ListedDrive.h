// A drive of a command's -PhysDrv list as the processors find it in the RAID
// model: the enclosure given as "?" resolved, then the drive looked up; and a
// drive as the drive listings show it.
#ifndef LISTEDDRIVE_H
#define LISTEDDRIVE_H

#include <string>

#include "RaidTypes.h"

class CommandProcessor;
class CpController;
class EnclSlotId;
class PhysicalDevice;
class RaidManager;

class ListedDrive {
public:
    // The lookup alone, for a command with its own report of a drive that
    // is not there: 0 with *enclId the resolved enclosure id and *pd the
    // drive, null when no drive is at the address (or without a model);
    // else the enclosure check's non-zero result, or, for a drive not
    // found, the status of the drive list's or the configuration's read
    // that failed (message 0x378A1 or 0x378A0), all already reported.
    static int look(CommandProcessor& processor, CpController* cpController, RaidManager* rm,
                    unsigned short givenEnclId, unsigned char slot, unsigned short* enclId, PhysicalDevice** pd);

    // 0 with *pd the drive and *enclId its enclosure id as resolved; the
    // enclosure check's non-zero result; or -1 after message 0x33005 when
    // no drive is at the address.
    static int find(CommandProcessor& processor, CpController* cpController, RaidManager* rm, int displayId,
                    unsigned short givenEnclId, unsigned char slot, unsigned short* enclId, PhysicalDevice** pd);
    static int find(CommandProcessor& processor, CpController* cpController, RaidManager* rm, int displayId,
                    const EnclSlotId& entry, unsigned short* enclId, PhysicalDevice** pd);

    // A drive where a listing shows it (-PDList, -pdInfo, the drives of a
    // logical drive, an array or a foreign configuration, -Version -Pd): 0
    // once its information is read; else the read's status with *text
    // holding the message that names the drive by the enclosure and slot the
    // drive list gave it (0x378B0; by its device id, 0x378B1, for a drive the
    // list does not name). A listing puts the message where the drive would
    // have stood, goes on with the next drive and ends with the first such
    // status, so that no drive it names is left out in silence. A member
    // missing from its array (not listed, not known to the firmware) gives
    // 0: its description, empty, is what the listings show for it.
    static int readInfo(int displayId, PhysicalDevice* pd, std::string* text);
    // The drive's three description blocks appended to *text, or, when its
    // information cannot be read, readInfo's message: 0 or the read's status.
    static int describe(int displayId, PhysicalDevice* pd, std::string* text);
    // The same printed at once (the texts print nothing themselves, so the
    // drive is made whole first).
    static int show(int displayId, PhysicalDevice* pd);
    // The drive's enclosure device id and slot, for sorting: as the drive
    // list gave them, else from its record; false when neither is known.
    static bool place(PhysicalDevice* pd, U16* enclId, U8* slot);
};

#endif
