// Parsed -PdFwDownload: the targets, the image file and the options. Every
// object of the run (and every copy) points to the same target list; the
// last one destroyed frees it.
#ifndef PDFWDOWNLOADPO_H
#define PDFWDOWNLOADPO_H

#include "OstString.h"
#include "ParsedObject.h"
#include "RaidLists.h"

class PdFwDownloadPo : public ParsedObject {
public:
    PdFwDownloadPo(unsigned short tokenId, bool offline, bool forceActivate, bool sasSata, EnclSlotIdList* targets,
                   const string& fileName, int mode, bool isEncl, unsigned char displayCtrlId);
    ~PdFwDownloadPo() override;
    ParsedObject* clone() const override;

    bool getsasSataOption() const { return sasSataOption_; }
    bool getOfflineOption() const { return offlineOption_; }
    bool getForceActivateOption() const { return forceActivateOption_; }
    bool isEnclosure() const { return isEncl_; }
    int getModeOption() const { return modeOption_; }
    string getFileName() const { return fileName_; }
    EnclSlotIdList* getEnclSlotIdList() const { return esIdListPtr_; }

private:
    string fileName_;
    bool sasSataOption_;
    bool offlineOption_;
    bool forceActivateOption_;
    bool isEncl_;
    int modeOption_;
    EnclSlotIdList* esIdListPtr_;
};

#endif
