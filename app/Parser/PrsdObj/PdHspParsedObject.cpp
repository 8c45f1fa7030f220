/*
 * Adds the hot-spare settings to the shared drive list, whose counting and freeing stay in the
 * base class.
 */
#include "PdHspParsedObject.h"

#include <new>

PdHspParsedObject::PdHspParsedObject(unsigned short tokenId, EnclSlotIdList* list, const std::vector<unsigned>& arrays,
                                     bool enclAffinity, bool isDedicated, bool isRevertible, HOTSPARE_ACTION_ action,
                                     unsigned char displayCtrlId)
    : PdInfoParsedObject(tokenId, list, displayCtrlId),
      arrayList_(arrays),
      enclAffinity_(enclAffinity),
      isDedicated_(isDedicated),
      isRevertible_(isRevertible),
      hspAction_(action) {}

// The constructor call lets the base count the clone. The clone shares the drive list but gets its
// own copy of the array numbers.
ParsedObject* PdHspParsedObject::clone() const {
    return new (std::nothrow) PdHspParsedObject(tokenId_, getEnclSlotIdList(), arrayList_, enclAffinity_, isDedicated_,
                                                isRevertible_, hspAction_, getDisplayControllerId());
}
