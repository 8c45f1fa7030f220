// Parsed -ShowSummary: whether the summary goes into a file, and its name
// as typed (empty without -f).
#ifndef SHOWSUMMARYPO_H
#define SHOWSUMMARYPO_H

#include "OstString.h"
#include "ParsedObject.h"

class ShowSummaryPo : public ParsedObject {
public:
    ShowSummaryPo(unsigned short tokenId, const string& fileName, bool fileOption, unsigned char displayCtrlId);
    ~ShowSummaryPo() override;
    ParsedObject* clone() const override;

    string getFileName() const { return fileName_; }

    bool fileOption_;

private:
    string fileName_;
};

#endif
