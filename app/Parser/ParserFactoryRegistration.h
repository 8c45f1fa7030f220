// Start-up registration of one parser class T with the parser factory:
//     static ParserFactoryRegistration<MyParser> gMyParserRegDummy;
// in the class's own source file. T offers
//     static <Parser or T>* create(unsigned short tokenId);
//     static ArrayList<unsigned short>* getSupportedTokenId();  // caller deletes
#ifndef PARSERFACTORYREGISTRATION_H
#define PARSERFACTORYREGISTRATION_H

#include "ArrayList.h"
#include "CBFunctor.h"
#include "Parser.h"
#include "ParserFactory.h"

template <class T>
class ParserFactoryRegistration {
public:
    ParserFactoryRegistration() {
        ParserCreateMethod method = makeFunctor(static_cast<ParserCreateMethod*>(nullptr), &createParser);
        ParserFactory* factory = ParserFactory::getInstance();
        if (factory == nullptr) return;
        ArrayList<unsigned short>* ids = T::getSupportedTokenId();
        if (ids == nullptr) return;
        for (unsigned char i = 0; i < ids->getCount(); ++i) {
            factory->registerCreateMethod(ids->get(i), method);
        }
        delete ids;
    }
    virtual ~ParserFactoryRegistration() {}

private:
    static Parser* createParser(unsigned short tokenId) { return T::create(tokenId); }
};

#endif
