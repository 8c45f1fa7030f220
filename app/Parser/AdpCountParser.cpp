/*
 * Yields a single parsed object bound to no adapter: once the tokens are accepted, parse passes on
 * a one-element list holding kNoAdapter, and a refused line gives null.
 */
#include "AdpCountParser.h"

#include "AdpCountParsedObject.h"
#include "ParserFactoryRegistration.h"

static ParserFactoryRegistration<AdpCountParser> gAdpCountParserRegDummy;

AdpCountParser::AdpCountParser(unsigned short tokenId) : Parser(tokenId) {}

ParsedObject* AdpCountParser::newParsedObject(unsigned char /*displayId*/) {
    return new AdpCountParsedObject(tokenId_);
}

ParsedObjectList* AdpCountParser::parse(ArrayList<Token*>* tokens) {
    if (!acceptTokens(tokens)) return nullptr;
    ArrayList<unsigned char> noAdapter(1);
    noAdapter.add(ParsedObject::kNoAdapter);
    return newParsedObjects(noAdapter);
}
