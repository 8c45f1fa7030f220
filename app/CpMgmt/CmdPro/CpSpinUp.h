// Spins up the spun-down drives of drive lists before they join a logical
// drive (creation and reconstruction alike), asking the firmware again
// while it reports the drives still spinning up or another set being spun
// up, within a deadline: each request waits for the drives itself
// (TdxData::kSpinUpSettleSeconds), and `pause` waits between requests.
#ifndef CPSPINUP_H
#define CPSPINUP_H

#include "RaidLists.h"

class RaidManager;

class CpSpinUp {
public:
    typedef void (*PauseFunction)(unsigned seconds);

    // The pause between requests and how long the firmware is asked in all.
    static constexpr unsigned kPauseSeconds = 1;
    static constexpr unsigned kDeadlineSeconds = 60;

    // 0 when every spun-down drive spins now (or none was spun down), -1
    // when fewer came up, else the firmware's status (messages printed).
    static int spinUp(RaidManager* rm, PdListList* lists, PauseFunction pause);
};

#endif
