// Start-up registration of one parser class T with the parser factory:
//     static ParserFactoryRegistration<MyParser> gMyParserRegDummy;
// in the class's own source file. T names the command token ids it serves
// in a public array and has a public constructor taking the token id it is
// created for:
//     static constexpr unsigned short kTokenIds[] = {TOKEN_PDLIST};
//     explicit MyParser(unsigned short tokenId);
#ifndef PARSERFACTORYREGISTRATION_H
#define PARSERFACTORYREGISTRATION_H

#include "FactoryRegistration.h"
#include "Parser.h"
#include "ParserFactory.h"

template <class T>
class ParserFactoryRegistration : public FactoryRegistration<ParserFactory, Parser, T> {
public:
    ParserFactoryRegistration() : FactoryRegistration<ParserFactory, Parser, T>(&create) {}

    // The factory's creator: a new T for the token id.
    static Parser* create(unsigned short tokenId) { return new T(tokenId); }
};

#endif
