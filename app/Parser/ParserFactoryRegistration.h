// Start-up registration of one parser class T with the parser factory:
//     static ParserFactoryRegistration<MyParser> gMyParserRegDummy;
// in the class's own source file. T offers
//     static <Parser or T>* create(unsigned short tokenId);
//     static ArrayList<unsigned short>* getSupportedTokenId();  // caller deletes
#ifndef PARSERFACTORYREGISTRATION_H
#define PARSERFACTORYREGISTRATION_H

#include "FactoryRegistration.h"
#include "Parser.h"
#include "ParserFactory.h"

template <class T>
class ParserFactoryRegistration : public FactoryRegistration<ParserFactory, Parser, T> {};

#endif
