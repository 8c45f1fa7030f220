// Parser of -AdpCcSched: -Info, -Dsbl, a mode (-ModeSeq, -ModeConc) with an
// optional exclusion list (-ExcludeLD -L...), start time and delay, or the
// start time or delay alone.
#ifndef ADPCCSCHEDPARSER_H
#define ADPCCSCHEDPARSER_H

#include <ctime>

#include "AdpCCSchedParsedObject.h"
#include "LdObjectsParser.h"

class AdpCCSchedParser : public LdObjectsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPCCSCHED};

    explicit AdpCCSchedParser(unsigned short tokenId);

    // The largest delay in hours whose count of seconds fits in 32 bits.
    static constexpr unsigned kMaxDelayHours = 1193046;

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
    int handleCCSchedToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleCCSchedModeToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleCCSchedStartTimeToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleCCSchedExecDelayToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleCCSchedExcludeLdToken(ArrayList<Token*>* tokens, unsigned char index);

private:
    CCSchedSubOp subOp_;
    CCSchedMode mode_;
    unsigned execDelay_;  // hours as typed; 0xFFFFFFFF when not given
    std::tm startTime_;   // all 0 when not given
    bool excludeLd_;      // -ExcludeLD typed
};

#endif
