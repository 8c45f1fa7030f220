// Parsed -AdpSetVerify: the settings file to compare with the controller.
#ifndef ADPSETVERIFYPO_H
#define ADPSETVERIFYPO_H

#include "OstString.h"
#include "ParsedObject.h"

class AdpSetVerifyPo : public ParsedObject {
public:
    AdpSetVerifyPo(unsigned short tokenId, const string& fileName, unsigned char displayCtrlId);
    ParsedObject* clone() const override;

    string getFileName() const { return fileName_; }

private:
    string fileName_;
};

#endif
