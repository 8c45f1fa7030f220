// Start-up registration of one class T with a singleton factory: the
// factory's create method for every token id of T::getSupportedTokenId().
// Factory offers
//     static Factory* getInstance();
//     void registerCreateMethod(unsigned short tokenId,
//                               CBFunctor1wRet<unsigned short, Product*> method);
// and T offers
//     static <Product or T>* create(unsigned short);
//     static ArrayList<unsigned short>* getSupportedTokenId();  // caller deletes
// ParserFactoryRegistration and CpRegistration are this for the parser and
// the processor factories.
#ifndef FACTORYREGISTRATION_H
#define FACTORYREGISTRATION_H

#include "ArrayList.h"
#include "CBFunctor.h"

template <class Factory, class Product, class T>
class FactoryRegistration {
public:
    typedef CBFunctor1wRet<unsigned short, Product*> CreateMethod;

    FactoryRegistration() {
        CreateMethod method = makeFunctor(static_cast<CreateMethod*>(nullptr), &createProduct);
        Factory* factory = Factory::getInstance();
        if (factory == nullptr) return;
        ArrayList<unsigned short>* ids = T::getSupportedTokenId();
        if (ids == nullptr) return;
        for (unsigned char i = 0; i < ids->getCount(); ++i) {
            factory->registerCreateMethod(ids->get(i), method);
        }
        delete ids;
    }
    virtual ~FactoryRegistration() {}

private:
    static Product* createProduct(unsigned short id) { return T::create(id); }
};

#endif
