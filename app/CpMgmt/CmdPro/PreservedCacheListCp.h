// -GetPreservedCacheList: every logical drive of the adapter whose cache
// data the controller preserves, also those no longer configured. Changes
// nothing on the controller.
#ifndef PRESERVEDCACHELISTCP_H
#define PRESERVEDCACHELISTCP_H

#include "CommandProcessor.h"
#include "RaidLists.h"
#include "RaidTypes.h"
#include "TokenIds.h"

class Adapter;

class PreservedCacheListCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_GETPRESERVEDCACHELIST};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // The preserved-cache map into *map (bit n: target id n): 0, an empty
    // map reported with message 0x32007; else the read's status after
    // message 0x378A2 (a map that was not read says nothing of the cache).
    static int readMap(Adapter* adapter, int displayId, U64* map);
    // The logical drive of the list with that target id and its position in
    // the list; null (position untouched) when the list holds none.
    static VirtualDisk* findByTargetId(VdList* vds, unsigned int targetId, unsigned int* position);
    // The number of target ids a walk over all logical drives covers: the
    // controller's maximum, never more than the map's 64 bits (64 when the
    // maximum cannot be read).
    static unsigned int targetIdBound(Adapter* adapter);
};

#endif
