// Parsed -AdpPR: the sub-option's token id, the delay or concurrency value
// (255 for none) and the next start time (all 0 for none).
#ifndef ADPPRPARSEDOBJECT_H
#define ADPPRPARSEDOBJECT_H

#include <ctime>

#include "ParsedObject.h"

class AdpPrParsedObject : public ParsedObject {
public:
    AdpPrParsedObject(unsigned short tokenId, unsigned short action, unsigned short option, const std::tm* startTime,
                      unsigned char displayCtrlId);
    ParsedObject* clone() const override;

    unsigned short getActionId() const { return action_; }
    unsigned short getOptionId() const { return option_; }
    const std::tm* getStartTime() const { return &startTime_; }

private:
    unsigned short action_;
    unsigned short option_;
    std::tm startTime_;
};

#endif
