/*
 * Keeps one creator functor per controller type in a process-wide table and calls the one matching
 * the type a controller reports. Registration has to come before create, which returns null for a
 * row that is still empty.
 */
#include "CpControllerFactory.h"

#include "Controller.h"

CpControllerFactory::CpControllerFactory() {
    for (unsigned i = 0; i < kRows; ++i) {
        // An empty functor tests false, which is how create recognises a type without a creator.
        createMethodList_[i] = CpControllerCreateMethod(static_cast<CBFunctorBase::DummyInit*>(nullptr));
    }
}

CpControllerFactory::~CpControllerFactory() {}

CpControllerFactory* CpControllerFactory::getInstance() {
    static CpControllerFactory instance;
    return &instance;
}

void CpControllerFactory::registerCreateMethod(unsigned short controllerType, CpControllerCreateMethod method) {
    if (controllerType >= kRows) return;
    createMethodList_[controllerType] = method;
}

CpController* CpControllerFactory::create(Controller* controller, ParsedObject* parsedObject) {
    if (controller == nullptr) return nullptr;
    const unsigned short type = controller->getControllerType();
    if (type >= kRows) return nullptr;
    CpControllerCreateMethod& method = createMethodList_[type];
    if (!method) return nullptr;
    return method(controller, parsedObject);
}
