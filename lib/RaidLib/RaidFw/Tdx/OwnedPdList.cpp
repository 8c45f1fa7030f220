/*
 * Walks the list by index: the destructor deletes each drive object before the list that holds it,
 * and find compares device ids. A null list counts as empty.
 */
#include "OwnedPdList.h"

#include "PhysicalDevice.h"

OwnedPdList::~OwnedPdList() {
    for (unsigned i = 0; list_ != nullptr && i < list_->getCount(); ++i) {
        delete list_->get(static_cast<unsigned char>(i));
    }
    delete list_;
}

PhysicalDevice* OwnedPdList::find(U16 deviceId) const {
    for (unsigned i = 0; list_ != nullptr && i < list_->getCount(); ++i) {
        PhysicalDevice* pd = list_->get(static_cast<unsigned char>(i));
        U16 id = 0;
        if (pd != nullptr && pd->getDeviceId(&id) == 0 && id == deviceId) {
            return pd;
        }
    }
    return nullptr;
}
