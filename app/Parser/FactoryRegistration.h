// Start-up registration of one class T with a singleton factory: the given
// creator for every token id T names in its array
//     static constexpr unsigned short kTokenIds[] = {...};
// Factory offers
//     static Factory* getInstance();
//     void registerCreateMethod(unsigned short tokenId,
//                               CBFunctor1wRet<unsigned short, Product*> method);
// ParserFactoryRegistration and CpRegistration are this for the parser and
// the processor factories; each supplies the creator its factory calls.
#ifndef FACTORYREGISTRATION_H
#define FACTORYREGISTRATION_H

#include "CBFunctor.h"

template <class Factory, class Product, class T>
class FactoryRegistration {
public:
    typedef CBFunctor1wRet<unsigned short, Product*> CreateMethod;
    typedef Product* (*Creator)(unsigned short);

    virtual ~FactoryRegistration() {}

protected:
    explicit FactoryRegistration(Creator creator) {
        CreateMethod method = makeFunctor(static_cast<CreateMethod*>(nullptr), creator);
        Factory* factory = Factory::getInstance();
        if (factory == nullptr) return;
        for (unsigned short id : T::kTokenIds) factory->registerCreateMethod(id, method);
    }
};

#endif
