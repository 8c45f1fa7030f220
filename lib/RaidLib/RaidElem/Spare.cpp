/*
 * Models a hot spare as a node linked to its drive and, when dedicated, to the arrays it protects.
 * Links are set after construction through the assign calls and taken away again by unlinkArray()
 * or the destructor. The affinity and revertible answers come straight from the data object.
 */
#include "Spare.h"
#include "Array.h"
#include "PhysicalDevice.h"

#include <cstdio>
#include <string>

RaidElement* Spare::create(RaidElementData* data, Controller* controller) {
    if (data == nullptr) return nullptr;
    return new Spare(static_cast<SpareData*>(data), controller);
}

Spare::Spare(SpareData* data, Controller* controller)
    : RaidElement(data, controller), spareDataPtr_(data), pdPtr_(nullptr), arrayListPtr_(nullptr) {}

Spare::~Spare() {
    // Neither the drive nor the arrays are deleted: only the links to this
    // spare are taken away, so that nothing keeps pointing at it.
    PhysicalDevice::unlinkSpare(pdPtr_, this);
    if (arrayListPtr_ != nullptr) {
        ReArrayList* arrays = arrayListPtr_;
        // The member is cleared before the walk, so an unlinkArray() call arriving during the loop
        // finds no list and cannot shift the entries being visited.
        arrayListPtr_ = nullptr;
        for (unsigned int i = 0; i < arrays->getCount(); ++i) {
            Array* array = arrays->get(static_cast<unsigned char>(i));
            if (array != nullptr) array->unlinkSpare(this);
        }
        delete arrays;
    }
}

int Spare::assignPd(PhysicalDevice* pd) {
    pdPtr_ = pd;
    return 0;
}

// The list pointer starts null and nothing else in the class fills it, so the first append has to
// create the list. From then on toString() reports the spare as dedicated.
int Spare::assignArray(Array* array) { return raidListAppend(arrayListPtr_, array); }

void Spare::unlinkArray(Array* array) {
    if (arrayListPtr_ != nullptr) arrayListPtr_->remove(array);
}

int Spare::getPd(PhysicalDevice** out) {
    if (pdPtr_ == nullptr) return -1;
    if (out != nullptr) *out = pdPtr_;
    return 0;
}

int Spare::getArrayList(ReArrayList** out) {
    if (arrayListPtr_ == nullptr) return -1;
    if (out != nullptr) *out = arrayListPtr_;
    return 0;
}

int Spare::isEnclAffinity(bool* affinity) { return spareDataPtr_->isEnclAffinity(affinity); }

int Spare::isRevertible(bool* revertible) { return spareDataPtr_->isRevertible(revertible); }

string Spare::toString() {
    std::string text = "Hotspare Information: \n";
    text += "Type: ";
    text += arrayListPtr_ != nullptr ? "Dedicated" : "Global";
    bool flag = false;
    if (isEnclAffinity(&flag) == 0 && flag) text += ", with enclosure affinity";
    // Reset so that a call returning 0 without writing cannot pass off the affinity answer as this
    // one.
    flag = false;
    if (isRevertible(&flag) == 0 && flag) text += ", is revertible";
    text += "\n";
    if (arrayListPtr_ != nullptr) {
        text += "Array #: ";
        for (unsigned int i = 0; i < arrayListPtr_->getCount(); ++i) {
            Array* array = arrayListPtr_->get(static_cast<unsigned char>(i));
            U16 ref = 0;
            if (array == nullptr || array->getArrRef(&ref) != 0) continue;
            char num[16];
            std::snprintf(num, sizeof num, "%d", static_cast<int>(ref));
            if (i != 0) text += ", ";
            text += num;
        }
    }
    text += "\n";
    // The description is built in a 256-character buffer.
    if (text.size() > 255) text.resize(255);
    // At most 255 characters remain, which with the terminator makes 256.
    return string(text.c_str());
}
