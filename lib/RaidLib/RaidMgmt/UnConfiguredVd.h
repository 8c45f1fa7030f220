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
class UnConfiguredVd
{
public:
    static constexpr U8 RAID_LEVEL_UNSET = 255;
    // The smallest logical drive the model sizes (100 MiB).
    static constexpr U64 MIN_VD_SIZE = 204800;
    // Largest strip-size code a block mask can be made for.
    static constexpr U8 MAX_STRIP_CODE = 63;

    UnConfiguredVd(Controller* controller, U8 strpSz, U8 cachePolicy, U8 wrPolicy, U8 rdPolicy, U8 badBBU);
    virtual int getConfigurableRaidLevelList(RaidLevelList** out) = 0;
    virtual int getValidVdSizeForUsrGvnSize(U64* size) = 0;
    virtual int configValidtoCommit(bool* valid) = 0;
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

    Controller* getController() { return controllerPtr_; }

protected:
    // The controller's RAID manager and its adapter; -1 when either cannot
    // be had (the adapter's failure status when it fails).
    int getManagerAndAdapter(RaidManager** rm, Adapter** adapter);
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
