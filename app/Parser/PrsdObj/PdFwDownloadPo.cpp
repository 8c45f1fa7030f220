/*
 * Holds the download options by value and the target list by pointer, with the list's lifetime
 * tied to the shared object counter.
 */
#include "PdFwDownloadPo.h"

#include <new>

#include "ParserUtil.h"

PdFwDownloadPo::PdFwDownloadPo(unsigned short tokenId, bool offline, bool forceActivate, bool sasSata,
                               EnclSlotIdList* targets, const string& fileName, int mode, bool isEncl,
                               unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId),
      fileName_(fileName),
      sasSataOption_(sasSata),
      offlineOption_(offline),
      forceActivateOption_(forceActivate),
      isEncl_(isEncl),
      modeOption_(mode),
      esIdListPtr_(targets) {
    ++instanceCnt_;
}

// With an original and two clones the counter is 3, and only the third destruction frees the list.
// The counter is common to all list-sharing classes, so objects alive together must point to the
// same list.
PdFwDownloadPo::~PdFwDownloadPo() {
    if (--instanceCnt_ == 0) {
        ParserUtil::freeEnclIdSlotIdList(esIdListPtr_);
    }
}

ParsedObject* PdFwDownloadPo::clone() const {
    return new (std::nothrow) PdFwDownloadPo(tokenId_, offlineOption_, forceActivateOption_, sasSataOption_,
                                             esIdListPtr_, fileName_, modeOption_, isEncl_, displayCtrlId_);
}
