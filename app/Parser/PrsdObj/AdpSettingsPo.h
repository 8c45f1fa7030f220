// Parsed -AdpSettings: the settings file and the direction (0 Read,
// 1 Write).
#ifndef ADPSETTINGSPO_H
#define ADPSETTINGSPO_H

#include "OstString.h"
#include "ParsedObject.h"

// Serves both directions with one type, so the consumer has to read the direction before it uses
// the file name.
class AdpSettingsPo : public ParsedObject {
public:
    AdpSettingsPo(unsigned short tokenId, const string& fileName, unsigned char readWrite, unsigned char displayCtrlId);
    ~AdpSettingsPo() override;
    ParsedObject* clone() const override;

    string getFileName() const { return fileName_; }
    unsigned char getReadWrite() const { return readWrite_; }

private:
    string fileName_;
    // Stored as passed; a value other than 0 or 1 is not rejected.
    unsigned char readWrite_;
};

#endif
