/*
 * Finds a data provider by asking the registered creators in order of registration until one
 * returns an object. If several could serve a controller the earliest wins; null means that none
 * did.
 */
#include "RmDataFactory.h"

RmDataFactory* RmDataFactory::getInstance() {
    static RmDataFactory instance;
    return &instance;
}

RmDataFactory::RmDataFactory() : methodList_(4) {}

RmDataFactory::~RmDataFactory() {}

int RmDataFactory::registerCreateMethod(RmDataCreateMethod creator) { return methodList_.add(creator) == 0 ? 0 : -1; }

void RmDataFactory::reset() { methodList_ = ArrayList<RmDataCreateMethod>(4); }

RmData* RmDataFactory::create(Controller* controller) {
    for (unsigned int i = 0; i < methodList_.getCount(); ++i) {
        RmDataCreateMethod creator = methodList_.get(static_cast<unsigned char>(i));
        if (!creator) continue;
        RmData* data = creator(controller);
        if (data != nullptr) return data;
    }
    return nullptr;
}
