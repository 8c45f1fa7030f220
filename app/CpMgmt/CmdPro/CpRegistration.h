// Start-up registration of one processor class T with the processor
// factory, for every token id of T::getSupportedTokenId().
#ifndef CPREGISTRATION_H
#define CPREGISTRATION_H

#include "ArrayList.h"
#include "CBFunctor.h"
#include "CommandProcessor.h"
#include "CpFactory.h"

template <class T>
class CpRegistration {
public:
    CpRegistration() {
        CpCreateMethod method = makeFunctor(static_cast<CpCreateMethod*>(nullptr), &createProcessor);
        CpFactory* factory = CpFactory::getInstance();
        if (factory == nullptr) return;
        ArrayList<unsigned short>* ids = T::getSupportedTokenId();
        if (ids == nullptr) return;
        for (unsigned char i = 0; i < ids->getCount(); ++i) {
            factory->registerCreateMethod(ids->get(i), method);
        }
        delete ids;
    }
    virtual ~CpRegistration() {}

private:
    static CommandProcessor* createProcessor(unsigned short controllerType) { return T::create(controllerType); }
};

#endif
