/*
 * Holds the detect-method lists of the controller classes in one process-wide object and deletes
 * them when it is destroyed.
 */
#include "ControllerDetectMethodListContainer.h"

ControllerDetectMethodListContainer* ControllerDetectMethodListContainer::getInstance() {
    // Built on the first call, so registrations made by static constructors find it ready.
    static ControllerDetectMethodListContainer instance;
    return &instance;
}

ControllerDetectMethodListContainer::~ControllerDetectMethodListContainer() {
    for (unsigned char i = 0; i < detectMethodListList_.getCount(); ++i) delete detectMethodListList_.get(i);
}

void ControllerDetectMethodListContainer::add(ControllerDetectMethodList* list) { detectMethodListList_.add(list); }
