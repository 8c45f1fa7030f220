// A callable that executes one command kind and answers its 16-bit status.
#ifndef TDXDPEXECUTEMETHOD_H
#define TDXDPEXECUTEMETHOD_H

#include "CBFunctor.h"

class DpParams;

typedef CBFunctor1wRet<DpParams*, unsigned short> TdxDPExecuteMethod;

#endif
