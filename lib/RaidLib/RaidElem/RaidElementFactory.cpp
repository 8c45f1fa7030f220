/*
 * Keeps a list of creators per element type and builds a facade by trying them in turn until one
 * returns non-null. All callers of getInstance share one table, whose lists are made on first
 * registration. A type therefore yields null until a creator is registered for it, and again after
 * reset.
 */
#include "RaidElementFactory.h"

RaidElementFactory* RaidElementFactory::getInstance() {
    static RaidElementFactory instance;
    return &instance;
}

RaidElementFactory::RaidElementFactory() {
    for (unsigned int i = 0; i < TYPE_COUNT; ++i) reTypeList[i] = nullptr;
}

RaidElementFactory::~RaidElementFactory() { reset(); }

void RaidElementFactory::reset() {
    for (unsigned int i = 0; i < TYPE_COUNT; ++i) {
        delete reTypeList[i];
        reTypeList[i] = nullptr;
    }
}

int RaidElementFactory::registerCreateMethod(U8 type, ReCreateMethod creator) {
    if (type >= TYPE_COUNT) return -1;
    if (reTypeList[type] == nullptr) {
        reTypeList[type] = new ArrayList<ReCreateMethod>(4);
        if (reTypeList[type] == nullptr) return -1;
    }
    // The count stops at 255 because create casts its index to unsigned char, which keeps indexes
    // within 0-254.
    if (reTypeList[type]->getCount() >= 255) return -1;
    reTypeList[type]->add(creator);
    return 0;
}

RaidElement* RaidElementFactory::create(U8 type, RaidElementData* data, Controller* controller) {
    if (type >= TYPE_COUNT) return nullptr;
    ArrayList<ReCreateMethod>* list = reTypeList[type];
    if (list == nullptr) return nullptr;
    for (unsigned int i = 0; i < list->getCount(); ++i) {
        ReCreateMethod creator = list->get(static_cast<unsigned char>(i));
        if (!creator) continue;
        RaidElement* element = creator(data, controller);
        if (element != nullptr) return element;
    }
    return nullptr;
}
