// A controller detect function: detection data in, controller-type id out.
#ifndef CONTROLLERDETECTMETHOD_H
#define CONTROLLERDETECTMETHOD_H

#include "CBFunctor.h"

class CddpData;

typedef CBFunctor1wRet<CddpData*, unsigned short> ControllerDetectMethod;

#endif
