// Registers a concrete controller class T: its supported PCI ids with
// controller management, its detect function under base class B and its
// create function with the controller factory.
#ifndef OEMPROTOCOLRAIDBASECONTROLLERREGISTRATION_H
#define OEMPROTOCOLRAIDBASECONTROLLERREGISTRATION_H

#include "ControllerCreateMethod.h"
#include "ControllerDetectMethod.h"
#include "ControllerFactory.h"
#include "ControllerMgmt.h"

template <class T, class B>
class OemProtocolRaidBaseControllerRegistration {
public:
    OemProtocolRaidBaseControllerRegistration() {
        ArrayList<CtVendorDeviceId*>* list = T::getSupportedVdIdList();
        if (list) {
            ControllerMgmt::registerVdIdList(list);
            delete list;
        }
        B::registerDetectMethod(makeFunctor((ControllerDetectMethod*)0, &T::detect));
        ControllerFactory::getInstance()->registerCreateMethod(T::controllerType_,
                                                               makeFunctor((ControllerCreateMethod*)0, &T::create));
    }
    ~OemProtocolRaidBaseControllerRegistration() {}
};

#endif
