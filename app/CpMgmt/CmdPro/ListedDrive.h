// A drive of a command's -PhysDrv list as the processors find it in the RAID
// model: the enclosure given as "?" resolved, then the drive looked up.
#ifndef LISTEDDRIVE_H
#define LISTEDDRIVE_H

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
};

#endif
