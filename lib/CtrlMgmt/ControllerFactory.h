// Create functions of the controller classes, indexed by type id.
#ifndef CONTROLLERFACTORY_H
#define CONTROLLERFACTORY_H

#include "ControllerCreateMethod.h"
#include "CtTypes.h"

class ControllerFactory {
public:
    static ControllerFactory* getInstance();
    ~ControllerFactory();

    // Type ids of 32 or more are ignored; a later registration replaces.
    void registerCreateMethod(unsigned short type, const ControllerCreateMethod& method);
    // Null for a type of 32 or more or a row without a create function.
    Controller* create(unsigned short type, ControllerId* id);

private:
    ControllerFactory() {}
    ControllerCreateMethod createMethodList_[MAX_NUMBER_OF_CONTROLLER_TYPES];
};

#endif
