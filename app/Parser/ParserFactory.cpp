/*
 * Keeps one creator per command token id and calls it to make a parser. The single instance is
 * built on first use, so static registrations in other source files find it ready.
 */
#include "ParserFactory.h"

#include "Parser.h"
#include "VxUtil.h"

ParserFactory::ParserFactory() {
    for (unsigned i = 0; i < kRows; ++i) {
        createMethodList_[i] = ParserCreateMethod(static_cast<CBFunctorBase::DummyInit*>(nullptr));
    }
}

ParserFactory* ParserFactory::getInstance() {
    static ParserFactory instance;
    return &instance;
}

void ParserFactory::registerCreateMethod(unsigned short tokenId, ParserCreateMethod method) {
    if (tokenId >= kRows) {
        PRINT_MESSAGE(0x20004, static_cast<int>(tokenId), static_cast<int>(kRows));
        return;
    }
    createMethodList_[tokenId] = method;
}

Parser* ParserFactory::create(unsigned short tokenId) {
    if (tokenId >= kRows) return nullptr;
    ParserCreateMethod& method = createMethodList_[tokenId];
    // A row nobody registered still holds the empty functor from the constructor.
    if (!method) return nullptr;
    return method(tokenId);
}
