// What the drive section of -AdpAlILog reads, in the firmware's order: the
// drive list, then for each device its record and, for a disk, the headers
// of its primary and grown defect lists. The walk stops at the first
// record that cannot be read; its status ends the report.
#ifndef ADPALIINLOGDRIVEREAD_H
#define ADPALIINLOGDRIVEREAD_H

#include <cstdint>
#include <vector>

#include "_CV_PD_INFO.h"

struct AdpAlIInLogDriveRead {
    // The defect-list counts of a disk: each list's status (-1 when it was
    // not asked for) and its number of defects.
    struct Defects {
        // False when there is no pass-through to ask by (its message
        // stands in place of the counts).
        bool transport = true;
        int primaryStatus = -1;
        int primaryCount = 0;
        int grownStatus = -1;
        int grownCount = 0;
    };
    struct Drive {
        // The id the list gives, the record's status and the record.
        std::uint16_t deviceId = 0;
        int infoStatus = 0;
        _CV_PD_INFO info{};
        Defects defects;
    };

    int listStatus = 0;
    // Up to the first drive whose record could not be read, that one
    // included.
    std::vector<Drive> drives;
};

#endif
