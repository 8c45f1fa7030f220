// Owner of every controller class's detect-method list (process-wide).
#ifndef CONTROLLERDETECTMETHODLISTCONTAINER_H
#define CONTROLLERDETECTMETHODLISTCONTAINER_H

#include "ArrayList.h"
#include "ControllerDetectMethodList.h"

// ControllerDetectMethodList::addToClassList() fills it, once for each list it creates.
class ControllerDetectMethodListContainer {
public:
    static ControllerDetectMethodListContainer* getInstance();
    ~ControllerDetectMethodListContainer();

    // Takes ownership: the destructor deletes the list, so it must come from new and be added
    // once.
    void add(ControllerDetectMethodList* list);

private:
    ControllerDetectMethodListContainer() : detectMethodListList_(4) {}
    ArrayList<ControllerDetectMethodList*> detectMethodListList_;
};

#endif
