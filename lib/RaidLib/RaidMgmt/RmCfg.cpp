/*
 * Holds the element lists of one configuration and tears them down in a fixed order. The setters
 * only store pointers and free nothing, so whoever replaces a list must deal with the old one. The
 * adapter is not deleted here, unlike the lists.
 */
#include "RmCfg.h"
#include "Array.h"
#include "DiskGroup.h"
#include "Spare.h"
#include "VirtualDisk.h"

#include <set>
#include <vector>

RmCfg::RmCfg()
    : adpPtr_(nullptr),
      dgListPtr_(nullptr),
      arrayListPtr_(nullptr),
      vdListPtr_(nullptr),
      gHsListPtr_(nullptr),
      cvFrnCfgInfoPtr_(nullptr),
      isThisFrnRmCfg_(false) {}

RmCfg::~RmCfg() {
    // The spares of this configuration (global ones and those hanging off
    // its arrays) are owned here and freed once, after the arrays have
    // unlinked themselves from them.
    std::vector<Spare*> spares;
    // A spare may turn up in more than one list; the set keeps it from being deleted twice.
    std::set<Spare*> seen;
    auto collect = [&](SpareList* list) {
        if (list == nullptr) return;
        for (unsigned int i = 0; i < list->getCount(); ++i) {
            Spare* spare = list->get(static_cast<unsigned char>(i));
            if (spare != nullptr && seen.insert(spare).second) spares.push_back(spare);
        }
    };
    // Collected before the arrays are deleted, because their spare lists are reached through them.
    collect(gHsListPtr_);
    if (arrayListPtr_ != nullptr) {
        for (unsigned int i = 0; i < arrayListPtr_->getCount(); ++i) {
            Array* array = arrayListPtr_->get(static_cast<unsigned char>(i));
            SpareList* list = nullptr;
            if (array != nullptr && array->getSpareList(&list) == 0) collect(list);
        }
    }

    raidListDeleteAll(arrayListPtr_);
    raidListDeleteAll(dgListPtr_);
    raidListDeleteAll(vdListPtr_);
    // Only the list object goes here; its spares are in the collected vector and are deleted next.
    delete gHsListPtr_;
    gHsListPtr_ = nullptr;
    for (size_t i = 0; i < spares.size(); ++i) delete spares[i];
    // Freed as the byte array it was allocated as.
    delete[] reinterpret_cast<unsigned char*>(cvFrnCfgInfoPtr_);
    cvFrnCfgInfoPtr_ = nullptr;
}

int RmCfg::setAdapter(Adapter* adapter) {
    adpPtr_ = adapter;
    return 0;
}

int RmCfg::setDgList(DgList* list) {
    dgListPtr_ = list;
    return 0;
}

int RmCfg::setArrayList(ReArrayList* list) {
    arrayListPtr_ = list;
    return 0;
}

int RmCfg::setVdList(VdList* list) {
    vdListPtr_ = list;
    return 0;
}

int RmCfg::setGhsList(SpareList* list) {
    gHsListPtr_ = list;
    return 0;
}

int RmCfg::setFrnCfg(_CV_CONFIG_DATA* data) {
    cvFrnCfgInfoPtr_ = data;
    return 0;
}

int RmCfg::setFrnCfgFlag(bool foreign) {
    isThisFrnRmCfg_ = foreign;
    return 0;
}

int RmCfg::addToVdList(VirtualDisk* vd) { return raidListAppend(vdListPtr_, vd); }

int RmCfg::addToArrayList(Array* array) { return raidListAppend(arrayListPtr_, array); }

// Reports success without removing the element, so the logical drive is still found in the list.
int RmCfg::deleteVd(VdId*, U8, U8) { return 0; }
