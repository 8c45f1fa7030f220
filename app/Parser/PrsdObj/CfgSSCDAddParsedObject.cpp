/*
 * Gives each object private copies of what the caller passes in: the constructor copies the
 * drives, name and logical-drive numbers, the destructor frees the drives, and clone() runs the
 * same constructor on the object's own fields.
 */
#include "CfgSSCDAddParsedObject.h"

#include <new>

#include "EnclSlotId.h"

namespace {

EnclSlotIdList* copyDrives(const EnclSlotIdList* from) {
    if (from == nullptr) return nullptr;
    EnclSlotIdList* to = new EnclSlotIdList(4);
    for (unsigned i = 0; i < from->getCount(); ++i) {
        const EnclSlotId* e = from->get(static_cast<unsigned char>(i));
        // Null entries are skipped, so three entries with one null give a copy of two.
        if (e != nullptr) to->add(new EnclSlotId(*e));
    }
    return to;
}

void freeDrives(EnclSlotIdList* list) {
    if (list == nullptr) return;
    for (unsigned i = 0; i < list->getCount(); ++i) delete list->get(static_cast<unsigned char>(i));
    delete list;
}

}  // namespace

// A std::string can't be built from null, so a missing name is stored as "" and hasName_ keeps it
// apart from an empty name.
CfgSSCDAddParsedObject::CfgSSCDAddParsedObject(unsigned short tokenId, const EnclSlotIdList* esIdList,
                                               const char* ldName, bool enblPI, unsigned char raidLevel,
                                               unsigned char writePol, unsigned char AssignRemove,
                                               const ArrayList<unsigned char>* ldList, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId),
      AssignRemove_(AssignRemove),
      enblPI_(enblPI),
      esIdListPtr_(copyDrives(esIdList)),
      ldName_(ldName != nullptr ? ldName : ""),
      hasName_(ldName != nullptr),
      raidLevel_(raidLevel),
      writePol_(writePol),
      ldList_(4) {
    for (unsigned i = 0; ldList != nullptr && i < ldList->getCount(); ++i)
        ldList_.add(ldList->get(static_cast<unsigned char>(i)));
}

CfgSSCDAddParsedObject::~CfgSSCDAddParsedObject() { freeDrives(esIdListPtr_); }

ParsedObject* CfgSSCDAddParsedObject::clone() const {
    // getLdName() passes null on for a missing name; ldName_.c_str() would give the clone an empty
    // name instead.
    return new (std::nothrow) CfgSSCDAddParsedObject(tokenId_, esIdListPtr_, getLdName(), enblPI_, raidLevel_,
                                                     writePol_, AssignRemove_, &ldList_, displayCtrlId_);
}
