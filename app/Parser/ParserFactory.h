// Registry of parser creators, one row per command token id (0-254).
// Parser classes register themselves at start-up through a static
// ParserFactoryRegistration<T> object in their own source file.
#ifndef PARSERFACTORY_H
#define PARSERFACTORY_H

#include "CBFunctor.h"

class Parser;

typedef CBFunctor1wRet<unsigned short, Parser*> ParserCreateMethod;

class ParserFactory {
public:
    static const unsigned short kRows = 255;

    static ParserFactory* getInstance();

    // Stores the creator in the token's row (a later registration replaces
    // an earlier one); ids of 255 and above are refused with message 0x20004.
    void registerCreateMethod(unsigned short tokenId, ParserCreateMethod method);

    // A new parser for the token id, or null (no message) when none is
    // registered or the id lies outside the table.
    Parser* create(unsigned short tokenId);

private:
    ParserFactory();
    ParserFactory(const ParserFactory&) = delete;
    ParserFactory& operator=(const ParserFactory&) = delete;

    ParserCreateMethod createMethodList_[kRows];
};

#endif
