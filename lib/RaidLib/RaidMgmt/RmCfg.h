#ifndef RMCFG_H
#define RMCFG_H

#include "RaidLists.h"
#include "RaidTypes.h"

class Adapter;
class VdId;
struct _CV_CONFIG_DATA;

// One RAID configuration as element lists: the live one or a foreign one.
// It owns its disk groups, arrays, logical drives and hot spares (global
// ones and the ones dedicated to its arrays) and, for a foreign
// configuration, the firmware data it was built from.
class RmCfg {
public:
    RmCfg();
    virtual ~RmCfg();

    Adapter* getAdapter() { return adpPtr_; }
    DgList* getDgList() { return dgListPtr_; }
    ReArrayList* getArrayList() { return arrayListPtr_; }
    VdList* getVdList() { return vdListPtr_; }
    SpareList* getGhsList() { return gHsListPtr_; }
    _CV_CONFIG_DATA* getFrnCfg() { return cvFrnCfgInfoPtr_; }
    bool isFrnCfg() const { return isThisFrnRmCfg_; }

    int setAdapter(Adapter* adapter);
    int setDgList(DgList* list);
    int setArrayList(ReArrayList* list);
    int setVdList(VdList* list);
    int setGhsList(SpareList* list);
    // Takes ownership of a buffer allocated as an array of bytes.
    int setFrnCfg(_CV_CONFIG_DATA* data);
    int setFrnCfgFlag(bool foreign);
    int addToVdList(VirtualDisk* vd);
    int addToArrayList(Array* array);
    // The configuration is not edited in place: the change shows after the
    // next refresh of the manager.
    int deleteVd(VdId* id, U8 isSSCDld, U8 clearFlag);

private:
    RmCfg(const RmCfg&) = delete;
    RmCfg& operator=(const RmCfg&) = delete;

    Adapter* adpPtr_;
    DgList* dgListPtr_;
    ReArrayList* arrayListPtr_;
    VdList* vdListPtr_;
    SpareList* gHsListPtr_;
    _CV_CONFIG_DATA* cvFrnCfgInfoPtr_;
    bool isThisFrnRmCfg_;
};

#endif
