#ifndef UNCONFIGUREDVD_H
#define UNCONFIGUREDVD_H

#include "RaidLists.h"
#include "RaidTypes.h"

class Controller;
class RaidManager;
class Adapter;
class VdId;

// A logical drive being planned: RAID level, strip size, policies, name and
// size, and the answers which levels, drives and sizes are possible. Sizes
// are blocks; RAID level codes 0, 1, 5, 6, 32 (10), 33 (50), 34 (60),
// 35 (1E), 255 not set.
class UnConfiguredVd {
public:
    static constexpr U8 RAID_LEVEL_UNSET = 255;
    // The smallest logical drive the model sizes (100 MiB).
    static constexpr U64 MIN_VD_SIZE = 204800;
    // Largest strip-size code a block mask can be made for.
    static constexpr U8 MAX_STRIP_CODE = 63;

    UnConfiguredVd(Controller* controller, U8 strpSz, U8 cachePolicy, U8 wrPolicy, U8 rdPolicy, U8 badBBU);
    virtual int getConfigurableRaidLevelList(RaidLevelList** out) = 0;
    virtual int configValidtoCommit(bool* valid) = 0;
    // The largest size the request can have / the given size aligned to
    // what the request can make (at least MIN_VD_SIZE).
    virtual int getAvailableVdSize(U64* size) = 0;
    virtual int getValidVdSizeForGvnSize(U64* size, U64 given) = 0;
    // The planned size as it would be made: the largest size as it is, any
    // other size aligned. -1 while no size or RAID level is set.
    virtual int getValidVdSizeForUsrGvnSize(U64* size);
    virtual ~UnConfiguredVd();

    int getName(char** name);
    int getRaidLevel(U8* level);
    int getStrpSz(U8* code);
    int getEncryptionType(U8* type);
    int getCachePolicy(U8* policy);
    int getRdPolicy(U8* policy);
    int getWrPolicy(U8* policy);
    int getWriteCacheBadBBU(U8* policy);
    int getDcPolicy(U8* policy);
    int getSSCD(U8* sscd);
    int getPowerSavingPolicy(U8* policy);
    int getPIInFreshVd(U8* policy);
    int getSize(U64* size);
    int getVdId(VdId** id);

    int setStrpSz(U8 code);
    int setEncryptionType(U8 type);
    int setCachePolicy(U8 policy);
    int setRdPolicy(U8 policy);
    int setWrPolicy(U8 policy);
    int setDcPolicy(U8 policy);
    int setWriteCacheBadBBU(U8 policy);
    int setSSCD(U8 sscd);
    int setPowerSavingPolicy(U8 policy);
    int setPIInFreshVd(U8 policy);
    int setSize(U64 size);
    int setRaidLevel(U8 level);
    int setName(const char* name);
    int setVdId(VdId* id);

    // All ones shifted left by the strip code: a per-drive size and'ed with
    // it is rounded down to whole strips. -1 for a code too large to shift.
    int getPdBlkSzMask(U64* mask);

    int getValidStrpSzLst(StrpSzList** out);
    int getValidWrPolicyLst(WrPolicyList** out);
    int getValidRdPolicyLst(RdPolicyList** out);
    int getValidCachePolicy(CachePolicyList** out);

protected:
    // The adapter's defaults a new request starts from.
    struct Defaults {
        U8 strpSz;
        U8 cachePolicy;
        U8 rdPolicy;
        U8 wrPolicy;
        U8 badBBU;
    };
    // False when the controller has no manager or adapter, when a default
    // cannot be read, and when the adapter slices spanned drives and has
    // secondary level 03 both (no request is planned then).
    static bool readDefaults(Controller* controller, Defaults* out);

    // The controller's RAID manager and its adapter; -1 when either cannot
    // be had (the adapter's failure status when it fails).
    static int managerAndAdapterOf(Controller* controller, RaidManager** rm, Adapter** adapter);
    int getManagerAndAdapter(RaidManager** rm, Adapter** adapter);

    // The primary level (0, 1, 5 or 6) of a RAID level code: 10, 50 and 60
    // on the level of their spans. -1 for 1E and codes without a rule.
    static int primaryLevel(U8 level, U8* prl);
    // The part of `blocks` that `drives` drives at the planned level hold
    // in whole strips (`mask` from getPdBlkSzMask). -1 for 1E, a level
    // without a rule and drive counts that leave no data drive.
    int alignedShare(U64 drives, U64 blocks, U64 mask, U64* share);
    // The checks every request makes before it is committed: the planned
    // size is set, not above the largest size and already aligned. Gives
    // the largest size and whether the adapter slices spanned drives.
    int checkPlannedSize(U64* available, bool* slicing);
    static bool isSpannedLevel(U8 level) { return level >= 32 && level <= 34; }

    Controller* controllerPtr_;
    U64 vdSizeToConfigure_;
    U8 raidLevel_;
    U8 strpSz_;
    U8 vdPIPolicy_;
    U8 cachePolicy_;
    U8 rdPolicy_;
    U8 wrPolicy_;
    U8 badBBU_;
    U8 dcPolicy_;
    char vdName_[16];
    VdId* vdIdPtr_;
    U8 encryptionType_;
    U8 powerSavingPolicy_;
    U8 isSSCD_;

private:
    UnConfiguredVd(const UnConfiguredVd&) = delete;
    UnConfiguredVd& operator=(const UnConfiguredVd&) = delete;
};

#endif
