#ifndef RAIDELEMENTFACTORY_H
#define RAIDELEMENTFACTORY_H

#include "ArrayList.h"
#include "CBFunctor.h"
#include "RaidTypes.h"

class Controller;
class RaidElement;
class RaidElementData;

typedef CBFunctor2wRet<RaidElementData*, Controller*, RaidElement*> ReCreateMethod;

// Turns a data object into the facade of its element type:
// 0 adapter, 1 physical drive, 2 logical drive, 3 array, 4 disk group,
// 5 hot spare, 6 span; 7-15 have no creator.
class RaidElementFactory {
public:
    static const unsigned int TYPE_COUNT = 16;

    static RaidElementFactory* getInstance();

    // Appends a creator for a type; a type outside 0-15 is refused with -1.
    virtual int registerCreateMethod(U8 type, ReCreateMethod creator);
    // The first non-null facade any creator of the type makes; null when the
    // type has no creator or none accepts the data. On null the data object
    // stays the caller's.
    virtual RaidElement* create(U8 type, RaidElementData* data, Controller* controller);
    virtual ~RaidElementFactory();

    // Drops every registered creator (for tests that start from scratch).
    void reset();

private:
    RaidElementFactory();
    RaidElementFactory(const RaidElementFactory&) = delete;
    RaidElementFactory& operator=(const RaidElementFactory&) = delete;

    ArrayList<ReCreateMethod>* reTypeList[TYPE_COUNT];
};

#endif
