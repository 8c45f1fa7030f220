/*
 * Implements the concrete SAS hardware RAID controller, type 7, which joins the OEM, SAS and
 * hardware RAID levels. It supplies what registration needs: supported PCI ids, a detect function
 * and a create function. A created controller has no data provider yet, so execute() returns -1
 * until one is added.
 */
#include "ZevSasHwrController.h"

#include "ControllerDetectMethodList.h"
#include "CtTypes.h"

unsigned short ZevSasHwrController::controllerType_ = ZEV_SAS_CONTROLLER;
ControllerDetectMethodList* ZevSasHwrController::detectMethodListPtr_ = nullptr;

namespace {
// Supported PCI ids: the OEM's controller first, then the maker's SAS RAID
// controller chips. The vendor ids are this product family's own.
const unsigned int kOemVendorId = 0xE5C1;
const unsigned int kOemDeviceId = 0x0A21;
const unsigned int kMakerVendorId = 0xEC5A;
const unsigned int kMakerDeviceIds[13] = {0x0A30, 0x0A31, 0x0A32, 0x0A33, 0x0A40, 0x0A41, 0x0A42,
                                          0x0A50, 0x0A51, 0x0A60, 0x0A61, 0x0A70, 0x0A71};
}  // namespace

// As the most derived class this one initialises the virtual Controller base; the Controller(id)
// calls in the other levels are then skipped.
ZevSasHwrController::ZevSasHwrController(ControllerId* id)
    : Controller(id), ZevController(id), SasController(id), HwrController(id) {
    addControllerType(controllerType_);
}

ZevSasHwrController::~ZevSasHwrController() {}

unsigned short ZevSasHwrController::getControllerType() { return controllerType_; }

unsigned short ZevSasHwrController::getBestMatchControllerType(const ControllerTypeList& other) {
    // Goes backwards because derived levels add their ids after their bases, so a more specific
    // match wins. If other holds 0, 1 and 4, the result is 4, as ZevController's 4 was added after
    // OemController's 1.
    for (unsigned short i = typeList_.getControllerTypeCount(); i > 0; --i) {
        unsigned short own = typeList_.getControllerType(static_cast<unsigned short>(i - 1));
        for (unsigned short j = 0; j < other.getControllerTypeCount(); ++j)
            if (other.getControllerType(j) == own) return own;
    }
    return INVALID_CONTROLLER_TYPE;
}

string& ZevSasHwrController::toString() {
    // One static string serves all instances, so the reference outlives the controller.
    static string name("Zev Sas Controller");
    return name;
}

Controller* ZevSasHwrController::create(ControllerId* id) { return new ZevSasHwrController(id); }

unsigned short ZevSasHwrController::detect(CddpData* data) {
    if (!detectMethodListPtr_ || detectMethodListPtr_->getCount() == 0) return ZEV_SAS_CONTROLLER;
    return detectMethodListPtr_->detect(data);
}

void ZevSasHwrController::registerDetectMethod(const ControllerDetectMethod& method) {
    ControllerDetectMethodList::addToClassList(detectMethodListPtr_, method);
}

void ZevSasHwrController::deregisterDetectMethod() {}

ArrayList<CtVendorDeviceId*>* ZevSasHwrController::getSupportedVdIdList() {
    ArrayList<CtVendorDeviceId*>* list = new ArrayList<CtVendorDeviceId*>(16);
    list->add(new CtVendorDeviceId(kOemVendorId, kOemDeviceId));
    // Makes 14 rows with the OEM pair above. registerVdIdList() takes over the rows, while the
    // list object stays with the caller.
    for (unsigned int d : kMakerDeviceIds) list->add(new CtVendorDeviceId(kMakerVendorId, d));
    return list;
}
