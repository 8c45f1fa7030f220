// Parser of -AdpEventLog: the sub-option (-GetEventLogInfo, -Clear,
// -GetEvents, -GetSinceShutdown, -GetSinceReboot, -IncludeDeleted,
// -GetLatest n, -GetCCIncon), the class filter (-info, -warning,
// -critical, -fatal), the output file (-f name), the logical drives of
// -GetCCIncon (-L numbers or -LALL) and the adapter selection.
#ifndef ADPEVENTLOGPARSER_H
#define ADPEVENTLOGPARSER_H

#include "LdObjectsParser.h"
#include "OstString.h"

class AdpEventLogParser : public LdObjectsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPEVENTLOG};

    explicit AdpEventLogParser(unsigned short tokenId);
    ~AdpEventLogParser() override;

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

    // A sub-option or class keyword (with the count after -GetLatest).
    int handleSuboptionToken(ArrayList<Token*>* tokens, unsigned char index);
    // -f and the file name after it.
    int handleFileToken(ArrayList<Token*>* tokens, unsigned char index);

private:
    string fileName_;
    unsigned char suboption_ = 0xFF;  // none yet
    unsigned char eventFilter_ = 0;
    unsigned short numEvents_ = 0;
    // Parsed objects made so far: every adapter after the first appends to
    // the output file of the first.
    unsigned int made_ = 0;
};

#endif
