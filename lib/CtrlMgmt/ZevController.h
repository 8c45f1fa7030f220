// The maker's OEM class level (type 4): adapter numbers start at 0.
#ifndef ZEVCONTROLLER_H
#define ZEVCONTROLLER_H

#include "OemController.h"

class ZevController : public OemController {
public:
    unsigned short getControllerType() override;
    ~ZevController() override = 0;
    unsigned char getStartDisplayId() const override;
    string getOemName() const override;

    static void registerDetectMethod(const ControllerDetectMethod& method);
    // 4 while nothing is registered under this class, else the first
    // registered answer other than 255.
    static unsigned short detect(CddpData* data);

    static unsigned short controllerType_;

protected:
    explicit ZevController(ControllerId* id);

    static ControllerDetectMethodList* detectMethodListPtr_;
};

#endif
