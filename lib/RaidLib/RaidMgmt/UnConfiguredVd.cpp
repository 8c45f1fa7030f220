#include "UnConfiguredVd.h"
#include "Adapter.h"
#include "RaidManager.h"

#include <cstring>

UnConfiguredVd::UnConfiguredVd(Controller* controller, U8 strpSz, U8 cachePolicy, U8 wrPolicy, U8 rdPolicy,
                               U8 badBBU)
    : controllerPtr_(controller), vdSizeToConfigure_(0), raidLevel_(RAID_LEVEL_UNSET), strpSz_(strpSz),
      vdPIPolicy_(0), cachePolicy_(cachePolicy), rdPolicy_(rdPolicy), wrPolicy_(wrPolicy), badBBU_(badBBU),
      dcPolicy_(0), vdIdPtr_(nullptr), encryptionType_(0), powerSavingPolicy_(0), isSSCD_(0)
{
    std::memset(vdName_, 0, sizeof vdName_);
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    if (getManagerAndAdapter(&rm, &adapter) == 0) {
        U8 policy = 0;
        if (adapter->getDefaultDiskCachePolicy(&policy) == 0)
            dcPolicy_ = policy;
    }
}

UnConfiguredVd::~UnConfiguredVd() {}

int UnConfiguredVd::getManagerAndAdapter(RaidManager** rm, Adapter** adapter)
{
    RaidManager* manager = RaidManager::getInstance(controllerPtr_);
    if (manager == nullptr)
        return -1;
    Adapter* adp = nullptr;
    int rc = manager->getAdapter(&adp);
    if (rc != 0)
        return rc;
    if (adp == nullptr)
        return -1;
    *rm = manager;
    *adapter = adp;
    return 0;
}

int UnConfiguredVd::getName(char** name)
{
    if (name != nullptr)
        *name = vdName_;
    return 0;
}

#define RAID_UCV_GETTER(fn, field, type)       \
    int UnConfiguredVd::fn(type* out)          \
    {                                          \
        if (out != nullptr)                    \
            *out = field;                      \
        return 0;                              \
    }

RAID_UCV_GETTER(getRaidLevel, raidLevel_, U8)
RAID_UCV_GETTER(getStrpSz, strpSz_, U8)
RAID_UCV_GETTER(getEncryptionType, encryptionType_, U8)
RAID_UCV_GETTER(getCachePolicy, cachePolicy_, U8)
RAID_UCV_GETTER(getRdPolicy, rdPolicy_, U8)
RAID_UCV_GETTER(getWrPolicy, wrPolicy_, U8)
RAID_UCV_GETTER(getWriteCacheBadBBU, badBBU_, U8)
RAID_UCV_GETTER(getDcPolicy, dcPolicy_, U8)
RAID_UCV_GETTER(getSSCD, isSSCD_, U8)
RAID_UCV_GETTER(getPowerSavingPolicy, powerSavingPolicy_, U8)
RAID_UCV_GETTER(getPIInFreshVd, vdPIPolicy_, U8)
RAID_UCV_GETTER(getSize, vdSizeToConfigure_, U64)
RAID_UCV_GETTER(getVdId, vdIdPtr_, VdId*)

#undef RAID_UCV_GETTER

#define RAID_UCV_SETTER(fn, field, type) \
    int UnConfiguredVd::fn(type value)   \
    {                                    \
        field = value;                   \
        return 0;                        \
    }

RAID_UCV_SETTER(setStrpSz, strpSz_, U8)
RAID_UCV_SETTER(setEncryptionType, encryptionType_, U8)
RAID_UCV_SETTER(setCachePolicy, cachePolicy_, U8)
RAID_UCV_SETTER(setRdPolicy, rdPolicy_, U8)
RAID_UCV_SETTER(setWrPolicy, wrPolicy_, U8)
RAID_UCV_SETTER(setDcPolicy, dcPolicy_, U8)
RAID_UCV_SETTER(setWriteCacheBadBBU, badBBU_, U8)
RAID_UCV_SETTER(setSSCD, isSSCD_, U8)
RAID_UCV_SETTER(setPowerSavingPolicy, powerSavingPolicy_, U8)
RAID_UCV_SETTER(setPIInFreshVd, vdPIPolicy_, U8)
RAID_UCV_SETTER(setSize, vdSizeToConfigure_, U64)

#undef RAID_UCV_SETTER

int UnConfiguredVd::setRaidLevel(U8 level)
{
    raidLevel_ = level;
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    if (getManagerAndAdapter(&rm, &adapter) == 0) {
        int oem = 0;
        // The Harbel edition creates logical drives write-through.
        if (adapter->getOem(&oem) == 0 && oem == 2)
            wrPolicy_ = 0;
    }
    return 0;
}

int UnConfiguredVd::setName(const char* name)
{
    if (name == nullptr || std::strlen(name) > sizeof vdName_ - 1)
        return -1;
    std::strcpy(vdName_, name);
    return 0;
}

int UnConfiguredVd::setVdId(VdId* id)
{
    if (id == nullptr)
        return -1;
    vdIdPtr_ = id;
    return 0;
}

int UnConfiguredVd::getPdBlkSzMask(U64* mask)
{
    if (strpSz_ > MAX_STRIP_CODE)
        return -1;
    if (mask != nullptr)
        *mask = ~0ULL << strpSz_;
    return 0;
}

int UnConfiguredVd::getValidStrpSzLst(StrpSzList** out)
{
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    if (getManagerAndAdapter(&rm, &adapter) != 0)
        return -1;
    return adapter->getValidStrpSzLst(out);
}

int UnConfiguredVd::getValidWrPolicyLst(WrPolicyList** out)
{
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    if (getManagerAndAdapter(&rm, &adapter) != 0)
        return -1;
    return adapter->getValidWrPolicyLst(out);
}

int UnConfiguredVd::getValidRdPolicyLst(RdPolicyList** out)
{
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    if (getManagerAndAdapter(&rm, &adapter) != 0)
        return -1;
    return adapter->getValidRdPolicyLst(out);
}

int UnConfiguredVd::getValidCachePolicy(CachePolicyList** out)
{
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    if (getManagerAndAdapter(&rm, &adapter) != 0)
        return -1;
    return adapter->getValidCachePolicy(out);
}
