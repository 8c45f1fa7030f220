// Parsed -AdpFwFlash: the image file, its type (0 controller firmware, 1
// cache-module firmware) and the switches.
#ifndef ADPFWFLASHPO_H
#define ADPFWFLASHPO_H

#include "OstString.h"
#include "ParsedObject.h"

class AdpFwFlashPo : public ParsedObject {
public:
    AdpFwFlashPo(unsigned short tokenId, const string& fileName, bool noResetNow, bool noSigChk, bool noVerChk,
                 unsigned char displayCtrlId, unsigned char fwType);
    ParsedObject* clone() const override;

    string getFileName() const { return fileName_; }
    // True when -ResetNow was given: activate the new firmware online.
    bool getNoResetNow() const { return noResetNow_; }
    bool getNoSigChk() const { return noSigChk_; }
    bool getNoVerChk() const { return noVerChk_; }
    unsigned char getFwType() const { return fwType_; }

private:
    string fileName_;
    unsigned char fwType_;
    bool noResetNow_;
    bool noSigChk_;
    bool noVerChk_;
};

#endif
