// -DiscardPreservedCache: discards the preserved cache of the selected
// logical drives, first lifting an access blocked while their SSD cache is
// offline. An offline logical drive's cache is discarded only with -force,
// and the drive is then deleted.
#ifndef DISCARDPRESERVEDCACHECP_H
#define DISCARDPRESERVEDCACHECP_H

#include "CommandProcessor.h"
#include "RaidLists.h"
#include "TokenIds.h"

class DiscardPreservedCacheCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_DISCARDPRESERVEDCACHE};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    int process(CpController* cpController, ParsedObject* parsedObject) override;

private:
    // State, current access policy and access-policy status of a logical
    // drive.
    struct LdState {
        unsigned char state = 0;
        unsigned char accessPolicy = 0;
        unsigned char policyStatus = 0;
        bool blocked() const { return accessPolicy == kBlocked || policyStatus == kBlockedByCache; }
    };
    static const unsigned char kOffline = 0;
    static const unsigned char kBlocked = 3;
    static const unsigned char kBlockedByCache = 1;

    // 0, or the failed read's status after message 0x35017.
    static int readState(VirtualDisk* vd, LdState* out);
};

#endif
