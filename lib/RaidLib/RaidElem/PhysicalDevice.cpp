#include "PhysicalDevice.h"
#include "Spare.h"

#include <set>

namespace {

// Every drive object that exists; lets arrays and spares that outlive a
// drive skip it when they unlink themselves.
std::set<PhysicalDevice*>& liveDrives() {
    static std::set<PhysicalDevice*>* drives = new std::set<PhysicalDevice*>;
    return *drives;
}

}  // namespace

RaidElement* PhysicalDevice::create(RaidElementData* data, Controller* controller) {
    if (data == nullptr) return nullptr;
    return new PhysicalDevice(static_cast<PdData*>(data), controller);
}

PhysicalDevice::PhysicalDevice(PdData* data, Controller* controller)
    : RaidElement(data, controller), pdDataPtr_(data), arrayPtr_(nullptr), sparePtr_(nullptr) {
    liveDrives().insert(this);
}

PhysicalDevice::~PhysicalDevice() { liveDrives().erase(this); }

bool PhysicalDevice::isLive(PhysicalDevice* pd) { return pd != nullptr && liveDrives().count(pd) != 0; }

void PhysicalDevice::unlinkArray(PhysicalDevice* pd, Array* array) {
    if (isLive(pd) && pd->arrayPtr_ == array) pd->arrayPtr_ = nullptr;
}

void PhysicalDevice::unlinkSpare(PhysicalDevice* pd, Spare* spare) {
    if (isLive(pd) && pd->sparePtr_ == spare) pd->sparePtr_ = nullptr;
}

int PhysicalDevice::assignArray(Array* array) {
    arrayPtr_ = array;
    return 0;
}

int PhysicalDevice::assignSpare(Spare* spare) {
    sparePtr_ = spare;
    return 0;
}

int PhysicalDevice::getArray(Array** out) {
    if (out != nullptr) *out = arrayPtr_;
    return 0;
}

int PhysicalDevice::removeSpare() { return pdDataPtr_->removeHsp(); }

// Each description block is followed by what ends it: the hot-spare block
// for a spare, a line break otherwise.
string PhysicalDevice::toString() {
    string text = pdDataPtr_->toString();
    text += sparePtr_ != nullptr ? sparePtr_->toString() : string("\n");
    return text;
}

string PhysicalDevice::toStringIn(DgList* groups) {
    string text = pdDataPtr_->toStringIn(groups);
    text += sparePtr_ != nullptr ? sparePtr_->toString() : string("\n");
    return text;
}

string PhysicalDevice::toString1() {
    string text = pdDataPtr_->toString1();
    text += string("\n");
    return text;
}

string PhysicalDevice::toString2() {
    string text = pdDataPtr_->toString2();
    text += string("\n");
    return text;
}

// Each operation of the list calls the data operation of the same name.
#define BREVANT_PD_FORWARD(name, result, params, args) \
    result PhysicalDevice::name params { return pdDataPtr_->name args; }
BREVANT_PD_OPS(BREVANT_PD_FORWARD)
#undef BREVANT_PD_FORWARD
