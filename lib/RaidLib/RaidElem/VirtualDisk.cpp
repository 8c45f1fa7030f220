/*
 * Answers for a logical drive in two ways: plain operations go to the data object through
 * generated forwarders, while the foreign and hot-spare questions are worked out by walking from
 * spans to arrays. That walk needs the spans to have their arrays assigned first. The hot-spare
 * list is kept after it is first built.
 */
#include "VirtualDisk.h"
#include "Array.h"
#include "PhysicalDevice.h"
#include "Span.h"
#include "Spare.h"
#include "_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS.h"

RaidElement* VirtualDisk::create(RaidElementData* data, Controller* controller) {
    if (data == nullptr) return nullptr;
    return new VirtualDisk(static_cast<VdData*>(data), controller);
}

VirtualDisk::VirtualDisk(VdData* data, Controller* controller)
    : RaidElement(data, controller), vdDataPtr_(data), dedHspListPtr_(nullptr) {}

VirtualDisk::~VirtualDisk() {
    delete dedHspListPtr_;
    dedHspListPtr_ = nullptr;
}

string VirtualDisk::toString() { return vdDataPtr_->toString(); }

// The first foreign array settles the answer, so later spans are not looked at. A missing span or
// array met before that ends the walk with an error, and a drive with no spans counts as not
// foreign.
int VirtualDisk::isVdForeign(bool* out) {
    SpanList* spans = nullptr;
    int rc = getSpanList(&spans);
    if (rc != 0) return rc;
    if (spans == nullptr) return -1;
    for (unsigned int i = 0; i < spans->getCount(); ++i) {
        Span* span = spans->get(static_cast<unsigned char>(i));
        if (span == nullptr) return -1;
        Array* array = nullptr;
        rc = span->getArray(&array);
        if (rc != 0) return rc;
        if (array == nullptr) return -1;
        bool foreign = false;
        rc = array->isPresentArrForeign(&foreign);
        if (rc != 0) return rc;
        if (foreign) {
            if (out != nullptr) *out = true;
            return 0;
        }
    }
    if (out != nullptr) *out = false;
    return 0;
}

// Built on the first call that finds a spare and returned unchanged afterwards, so links added
// later do not show up in it. Broken spans are skipped here, whereas isVdForeign() fails on them.
int VirtualDisk::getDedHspList(SpareList** out) {
    if (dedHspListPtr_ != nullptr) {
        if (out != nullptr) *out = dedHspListPtr_;
        return 0;
    }
    dedHspListPtr_ = new SpareList(4);
    if (dedHspListPtr_ == nullptr) return -1;

    int rc = 0;
    SpanList* spans = nullptr;
    if (getSpanList(&spans) == 0 && spans != nullptr) {
        for (unsigned int i = 0; i < spans->getCount(); ++i) {
            Span* span = spans->get(static_cast<unsigned char>(i));
            Array* array = nullptr;
            if (span == nullptr || span->getArray(&array) != 0 || array == nullptr) continue;
            SpareList* spares = nullptr;
            rc = array->getSpareList(&spares);
            if (rc != 0 || spares == nullptr) continue;
            for (unsigned int j = 0; j < spares->getCount(); ++j) {
                Spare* spare = spares->get(static_cast<unsigned char>(j));
                PhysicalDevice* pd = nullptr;
                if (spare == nullptr || spare->getPd(&pd) != 0 || pd == nullptr) continue;
                U16 devId = 0xFFFF;
                rc = pd->getDeviceId(&devId);
                if (rc != 0) continue;
                bool listed = false;
                // Spares are compared by the device id of their drives, not by pointer. If two
                // arrays both list a spare on device 12, the first is added and the second finds
                // otherId 12 and is left out.
                for (unsigned int k = 0; k < dedHspListPtr_->getCount() && !listed; ++k) {
                    PhysicalDevice* other = nullptr;
                    Spare* known = dedHspListPtr_->get(static_cast<unsigned char>(k));
                    U16 otherId = 0xFFFF;
                    if (known->getPd(&other) == 0 && other != nullptr && other->getDeviceId(&otherId) == 0 &&
                        otherId == devId)
                        listed = true;
                }
                if (!listed) dedHspListPtr_->add(spare);
            }
        }
    }
    // An empty list is dropped so that callers get null, and the next call searches again.
    if (dedHspListPtr_->getCount() == 0) {
        delete dedHspListPtr_;
        dedHspListPtr_ = nullptr;
    }
    if (out != nullptr) *out = dedHspListPtr_;
    return rc;
}

// Each operation of the list calls the data operation of the same name.
#define BREVANT_VD_FORWARD(name, result, params, args) \
    result VirtualDisk::name params { return vdDataPtr_->name args; }
// Expands to one member definition per row; getRlq, for instance, becomes a call of
// vdDataPtr_->getRlq(out).
BREVANT_VD_OPS(BREVANT_VD_FORWARD)
#undef BREVANT_VD_FORWARD
