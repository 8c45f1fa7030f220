/*
 * Keeps the image name, type and three switches exactly as passed, with no check of the file or
 * type; clone copies them all.
 */
#include "AdpFwFlashPo.h"

AdpFwFlashPo::AdpFwFlashPo(unsigned short tokenId, const string& fileName, bool noResetNow, bool noSigChk,
                           bool noVerChk, unsigned char displayCtrlId, unsigned char fwType)
    : ParsedObject(tokenId, displayCtrlId),
      fileName_(fileName),
      fwType_(fwType),
      noResetNow_(noResetNow),
      noSigChk_(noSigChk),
      noVerChk_(noVerChk) {}

ParsedObject* AdpFwFlashPo::clone() const { return new AdpFwFlashPo(*this); }
