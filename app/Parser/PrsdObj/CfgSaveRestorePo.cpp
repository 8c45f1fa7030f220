/*
 * Keeps the file name in its own member, so clone() needs only the implicit copy constructor.
 */
#include "CfgSaveRestorePo.h"

#include <new>

CfgSaveRestorePo::CfgSaveRestorePo(unsigned short tokenId, const string& fileName, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), fileName_(fileName) {}

ParsedObject* CfgSaveRestorePo::clone() const { return new (std::nothrow) CfgSaveRestorePo(*this); }
