// A logical drive a command names by its number, as the processors find it
// in the RAID model after reading the configuration. A configuration that
// cannot be read is reported as such, never as a logical drive that is not
// there: the list was not read, so nothing is known of the drive.
#ifndef LISTEDLD_H
#define LISTEDLD_H

#include "RaidLists.h"

class RaidManager;

class ListedLd {
public:
    // 0 when the configuration was read, *present telling whether it holds
    // logical drive `number` (message 0x32005 when it does not); else the
    // read's status (non-zero) after message 0x378A0, *present false.
    static int find(RaidManager* rm, int displayId, unsigned char number, bool* present);

    // For a logical-drive list that read empty: 0 when the configuration
    // holds no logical drive either; else message 0x378A0 and the
    // configuration read's status, or -1 when the configuration holds
    // logical drives the list left out.
    static int confirmNone(RaidManager* rm, int displayId);

    // The configuration: 0 when it can be read, else its status after
    // message 0x378A0.
    static int readConfiguration(RaidManager* rm, int displayId);

    // The model's list of logical drives, which comes from the
    // configuration (the snapshot holds none when the configuration or the
    // drive list could not be read): 0 with *list; else the failed read's
    // status (or -1 when it gives no list even so) after message 0x378A1
    // (the drive list) or 0x378A0 (the configuration).
    static int list(RaidManager* rm, int displayId, VdList** list);
};

#endif
