// Start-up registration of one processor class T with the processor
// factory, for every token id of T::getSupportedTokenId().
#ifndef CPREGISTRATION_H
#define CPREGISTRATION_H

#include "CommandProcessor.h"
#include "CpFactory.h"
#include "FactoryRegistration.h"

template <class T>
class CpRegistration : public FactoryRegistration<CpFactory, CommandProcessor, T> {};

#endif
