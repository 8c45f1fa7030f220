// Registers class T's detect function under its base class B.
#ifndef OEMCONTROLLERREGISTRATION_H
#define OEMCONTROLLERREGISTRATION_H

#include "ControllerDetectMethod.h"

template <class T, class B>
class OemControllerRegistration {
public:
    OemControllerRegistration() { B::registerDetectMethod(makeFunctor((ControllerDetectMethod*)0, &T::detect)); }
    ~OemControllerRegistration() {}
};

#endif
