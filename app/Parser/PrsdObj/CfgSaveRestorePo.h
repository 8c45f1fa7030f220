// Parsed -CfgSave / -CfgRestore: the file name as typed, for one adapter.
#ifndef CFGSAVERESTOREPO_H
#define CFGSAVERESTOREPO_H

#include "OstString.h"
#include "ParsedObject.h"

class CfgSaveRestorePo : public ParsedObject {
public:
    CfgSaveRestorePo(unsigned short tokenId, const string& fileName, unsigned char displayCtrlId);
    ParsedObject* clone() const override;

    string getFileName() const { return fileName_; }

private:
    string fileName_;
};

#endif
