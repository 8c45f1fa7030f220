#include "CpFactory.h"

#include <cstdio>

#include "CommandProcessor.h"
#include "ParsedObject.h"
#include "VxUtil.h"

CpFactory::CpFactory() {
    for (unsigned i = 0; i < kRows; ++i) {
        createMethodList_[i].count = 0;
        for (unsigned j = 0; j < kCreatorsPerRow; ++j) {
            createMethodList_[i].methodList[j] = CpCreateMethod(static_cast<CBFunctorBase::DummyInit*>(nullptr));
        }
    }
}

CpFactory* CpFactory::getInstance() {
    static CpFactory instance;
    return &instance;
}

void CpFactory::registerCreateMethod(unsigned short tokenId, CpCreateMethod method) {
    if (tokenId >= kRows) return;
    _CpCreateMethodListInfoT& row = createMethodList_[tokenId];
    if (row.count >= kCreatorsPerRow) {
        char text[64];
        std::snprintf(text, sizeof text, "Count %d exceeded for token id %d\n", static_cast<int>(row.count),
                      static_cast<int>(tokenId));
        PRINT_MESSAGE(0x1, text);
        return;
    }
    row.methodList[row.count] = method;
    ++row.count;
}

CommandProcessor* CpFactory::create(CpController*, ParsedObject* parsedObject) {
    if (parsedObject == nullptr) return nullptr;
    const unsigned short tokenId = parsedObject->getTokenId();
    if (tokenId >= kRows) return nullptr;
    _CpCreateMethodListInfoT& row = createMethodList_[tokenId];
    // Every class accepts the generic controller type 0.
    const unsigned short controllerType = 0;
    for (unsigned i = 0; i < row.count; ++i) {
        CommandProcessor* processor = row.methodList[i](controllerType);
        if (processor != nullptr) return processor;
    }
    return nullptr;
}
