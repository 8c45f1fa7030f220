/*
 * Maps a controller type id straight to the function that builds that class. Registration has to
 * come before create(), since an unfilled row gives null.
 */
#include "ControllerFactory.h"

ControllerFactory* ControllerFactory::getInstance() {
    static ControllerFactory instance;
    return &instance;
}

ControllerFactory::~ControllerFactory() {}

void ControllerFactory::registerCreateMethod(unsigned short type, const ControllerCreateMethod& method) {
    if (type < MAX_NUMBER_OF_CONTROLLER_TYPES) createMethodList_[type] = method;
}

Controller* ControllerFactory::create(unsigned short type, ControllerId* id) {
    if (type >= MAX_NUMBER_OF_CONTROLLER_TYPES) return nullptr;
    const ControllerCreateMethod& m = createMethodList_[type];
    // An empty functor tests false, meaning no class registered this type.
    if (!m) return nullptr;
    return m(id);
}
