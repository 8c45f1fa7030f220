// Parsed -Version: the version block asked for (0 when none was named).
#ifndef CLIVERSIONPO_H
#define CLIVERSIONPO_H

#include "ParsedObject.h"

class CliVersionPo : public ParsedObject {
public:
    enum Suboption : unsigned char { kNone = 0, kCtrl = 1, kCli = 2, kUefi = 3, kDriver = 4, kPd = 5 };

    CliVersionPo(unsigned short tokenId, unsigned char suboption, unsigned char displayCtrlId);
    ~CliVersionPo() override;
    ParsedObject* clone() const override;

    unsigned char getSuboption() const { return suboption_; }

private:
    unsigned char suboption_;
};

#endif
