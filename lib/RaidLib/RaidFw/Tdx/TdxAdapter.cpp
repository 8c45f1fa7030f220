/*
 * Asks the controller's RAID manager for its adapter and turns a failing status into null for the
 * caller.
 */
#include "TdxAdapter.h"

#include "Adapter.h"
#include "RaidManager.h"

Adapter* TdxAdapter::of(Controller* controller) {
    RaidManager* manager = RaidManager::getInstance(controller);
    if (manager == nullptr) {
        return nullptr;
    }
    Adapter* adapter = nullptr;
    if (manager->getAdapter(&adapter) != 0) {
        return nullptr;
    }
    return adapter;
}
