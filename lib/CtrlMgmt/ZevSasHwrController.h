// The maker's SAS hardware-RAID controller (type 7), the one class that
// discovery creates.
#ifndef ZEVSASHWRCONTROLLER_H
#define ZEVSASHWRCONTROLLER_H

#include "ArrayList.h"
#include "CtVendorDeviceId.h"
#include "HwrController.h"
#include "SasController.h"
#include "ZevController.h"

class ZevSasHwrController : public ZevController, public SasController, public HwrController {
public:
    unsigned short getControllerType() override;
    // The most specific own type (7, 11, 10, 5, 2, 4, 1, 0) found in `other`;
    // 255 when none is.
    unsigned short getBestMatchControllerType(const ControllerTypeList& other) override;
    ~ZevSasHwrController() override;
    unsigned char getStartDisplayId() const override { return ZevController::getStartDisplayId(); }
    string getOemName() const override { return ZevController::getOemName(); }
    string& toString() override;

    static Controller* create(ControllerId* id);
    static unsigned short detect(CddpData* data);
    static void registerDetectMethod(const ControllerDetectMethod& method);
    static void deregisterDetectMethod();
    // A new list of the supported PCI id pairs; the caller owns the list
    // object, the rows pass to the controller-management registry.
    static ArrayList<CtVendorDeviceId*>* getSupportedVdIdList();

    static unsigned short controllerType_;

protected:
    explicit ZevSasHwrController(ControllerId* id);

    static ControllerDetectMethodList* detectMethodListPtr_;
};

#endif
