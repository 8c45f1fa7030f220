/*
 * Keeps up to 32 detect functions in a fixed array and asks them in turn until one recognises the
 * data. A controller class registers through addToClassList(), and its own detect() then passes
 * the data to this list. With answers 255, 4 and 6 the result is 4, and the third function is not
 * called.
 */
#include "ControllerDetectMethodList.h"

#include "ControllerDetectMethodListContainer.h"
#include "CtTypes.h"

ControllerDetectMethodList::ControllerDetectMethodList()
    : detectMethodCount_(0),
      defaultDetectMethod_(makeFunctor((ControllerDetectMethod*)0, &ControllerDetectMethodList::defaultDetectMethod)) {}

ControllerDetectMethodList::~ControllerDetectMethodList() {}

void ControllerDetectMethodList::add(const ControllerDetectMethod& method) {
    if (detectMethodCount_ >= kMaxMethods) return;
    detectMethodList_[detectMethodCount_++] = method;
}

ControllerDetectMethod ControllerDetectMethodList::get(unsigned char index) const {
    // An index equal to the count already gets the default functor, as that row was never filled.
    if (index >= detectMethodCount_ || index >= kMaxMethods) return defaultDetectMethod_;
    return detectMethodList_[index];
}

unsigned short ControllerDetectMethodList::detect(CddpData* data) const {
    for (unsigned char i = 0; i < detectMethodCount_; ++i) {
        unsigned short t = detectMethodList_[i](data);
        if (t != INVALID_CONTROLLER_TYPE) return t;
    }
    return INVALID_CONTROLLER_TYPE;
}

unsigned short ControllerDetectMethodList::defaultDetectMethod(CddpData*) { return HARBEL_SAS_CONTROLLER; }

void ControllerDetectMethodList::addToClassList(ControllerDetectMethodList*& list,
                                                const ControllerDetectMethod& method) {
    if (!list) {
        list = new ControllerDetectMethodList();
        // Handed over at creation because the container deletes the list; the class keeps just a
        // pointer.
        ControllerDetectMethodListContainer::getInstance()->add(list);
    }
    list->add(method);
}
