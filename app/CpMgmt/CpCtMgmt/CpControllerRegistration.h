// Registration of one wrapper class T under T::cpControllerType_.
#ifndef CPCONTROLLERREGISTRATION_H
#define CPCONTROLLERREGISTRATION_H

#include "CpControllerFactory.h"

// Registers T from its constructor, so making one object is enough. The functor points to a static
// function and not to this object, which may be destroyed right away. T must supply
// cpControllerType_ and a static create.
template <class T>
class CpControllerRegistration {
public:
    CpControllerRegistration() {
        CpControllerFactory* factory = CpControllerFactory::getInstance();
        if (factory == nullptr) return;
        factory->registerCreateMethod(T::cpControllerType_,
                                      makeFunctor(static_cast<CpControllerCreateMethod*>(nullptr), &createWrapper));
    }
    virtual ~CpControllerRegistration() {}

private:
    static CpController* createWrapper(Controller* controller, ParsedObject* parsedObject) {
        return T::create(controller, parsedObject);
    }
};

#endif
