// Registry of processor creators: per command token id (0-254) up to four
// creators, called in registration order with the generic controller type.
#ifndef CPFACTORY_H
#define CPFACTORY_H

#include "CBFunctor.h"

class CommandProcessor;
class CpController;
class ParsedObject;

typedef CBFunctor1wRet<unsigned short, CommandProcessor*> CpCreateMethod;

class CpFactory {
public:
    static const unsigned short kRows = 255;
    static const unsigned char kCreatorsPerRow = 4;

    struct _CpCreateMethodListInfoT {
        unsigned char count;
        CpCreateMethod methodList[kCreatorsPerRow];
    };

    static CpFactory* getInstance();

    // Adds a creator to the token's row; a fifth one is refused with
    // "Count %d exceeded for token id %d\n"; ids of 255 and above are ignored.
    void registerCreateMethod(unsigned short tokenId, CpCreateMethod method);

    // A new processor for the parsed object's token id, or null.
    CommandProcessor* create(CpController* cpController, ParsedObject* parsedObject);

private:
    CpFactory();
    CpFactory(const CpFactory&) = delete;
    CpFactory& operator=(const CpFactory&) = delete;

    _CpCreateMethodListInfoT createMethodList_[kRows];
};

#endif
