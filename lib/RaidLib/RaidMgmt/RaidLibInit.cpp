/*
 * Registers one creator per element type with the element factory, under the type numbers 0
 * (adapter) to 6 (span). This has to happen before the factory is asked for an element.
 */
#include "RaidLibInit.h"
#include "Adapter.h"
#include "ArrayHmg.h"
#include "DiskGroup.h"
#include "PhysicalDevice.h"
#include "RaidElementFactory.h"
#include "Span.h"
#include "Spare.h"
#include "VirtualDisk.h"

void initRaidLib() {
    RaidElementFactory* factory = RaidElementFactory::getInstance();
    // The null pointer is there for its type alone, which selects the functor signature.
    factory->registerCreateMethod(0, makeFunctor((ReCreateMethod*)0, &Adapter::create));
    factory->registerCreateMethod(1, makeFunctor((ReCreateMethod*)0, &PhysicalDevice::create));
    factory->registerCreateMethod(2, makeFunctor((ReCreateMethod*)0, &VirtualDisk::create));
    factory->registerCreateMethod(3, makeFunctor((ReCreateMethod*)0, &ArrayHmg::create));
    factory->registerCreateMethod(4, makeFunctor((ReCreateMethod*)0, &DiskGroup::create));
    factory->registerCreateMethod(5, makeFunctor((ReCreateMethod*)0, &Spare::create));
    factory->registerCreateMethod(6, makeFunctor((ReCreateMethod*)0, &Span::create));
}
