// Parsed -PDOnline, -PdMarkMissing, -PdGetMissing and -PdLocate: one
// command (token id -PDOnline) whose sub-command says which; the drives
// named (a list shared by every object of the run and its copies; none for
// -PdGetMissing) and, for -PdLocate, start or stop.
#ifndef PDONLINEPARSEDOBJECT_H
#define PDONLINEPARSEDOBJECT_H

#include "PdInfoParsedObject.h"

class PdOnLineParsedObject : public PdInfoParsedObject {
public:
    enum SubOption : unsigned char { kMarkMissing = 0, kGetMissing = 1, kOnline = 2, kLocate = 3 };
    enum LocateOption : unsigned char { kLocateStart = 0, kLocateStop = 1 };

    PdOnLineParsedObject(unsigned short tokenId, EnclSlotIdList* list, unsigned char suboption,
                         unsigned char locateSubOption, unsigned char displayCtrlId);
    ParsedObject* clone() const override;

    unsigned char getSuboption() const { return suboption_; }
    unsigned char getPdLocateSubOption() const { return pdLocateSubOption_; }

private:
    unsigned char suboption_;
    unsigned char pdLocateSubOption_;
};

#endif
