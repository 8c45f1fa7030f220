// A controller class's create function.
#ifndef CONTROLLERCREATEMETHOD_H
#define CONTROLLERCREATEMETHOD_H

#include "CBFunctor.h"

class Controller;
class ControllerId;

typedef CBFunctor1wRet<ControllerId*, Controller*> ControllerCreateMethod;

#endif
