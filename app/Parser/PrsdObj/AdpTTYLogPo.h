// Parsed -FwTermLog: the sub-option and the adapter.
#ifndef ADPTTYLOGPO_H
#define ADPTTYLOGPO_H

#include "ParsedObject.h"

// One type covers the log actions and the kBbu settings; the sub-option alone tells them apart.
class AdpTTYLogPo : public ParsedObject {
public:
    enum Suboption : unsigned char {
        kClear = 0,
        kDisplay = 1,
        kBbuOn = 2,
        kBbuOff = 3,
        kBbuOffTemp = 4,
        kBbuGet = 5,
    };

    // Takes a plain byte, not a Suboption, so values outside the enum are also accepted.
    AdpTTYLogPo(unsigned short tokenId, unsigned char suboption, unsigned char displayCtrlId);
    ~AdpTTYLogPo() override;
    ParsedObject* clone() const override;

    unsigned char getSuboption() const { return suboption_; }

private:
    unsigned char suboption_;
};

#endif
