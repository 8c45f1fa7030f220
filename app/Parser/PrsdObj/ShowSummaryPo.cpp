/*
 * Keeps the file option apart from the name, so a name can be present while the option is off;
 * clone() copies both.
 */
#include "ShowSummaryPo.h"

ShowSummaryPo::ShowSummaryPo(unsigned short tokenId, const string& fileName, bool fileOption,
                             unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), fileOption_(fileOption), fileName_(fileName) {}

ShowSummaryPo::~ShowSummaryPo() {}

ParsedObject* ShowSummaryPo::clone() const { return new ShowSummaryPo(*this); }
