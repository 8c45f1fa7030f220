// Parser of -PhySetLinkSpeed -phyN S: the PHY number, the speed code and
// the adapter selection.
#ifndef PHYSETLINKSPEEDPARSER_H
#define PHYSETLINKSPEEDPARSER_H

#include "Parser.h"

class PhySetLinkSpeedParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PHYSETLINKSPEED};
    explicit PhySetLinkSpeedParser(unsigned short tokenId);

    // -phy and its two numbers: 0, or -1 when one is missing.
    int handleTokenPhy(ArrayList<Token*>* tokens, unsigned char index);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
    // The speed is written with a dash ("-phyM -speed"): the number right
    // after the PHY number.
    bool dashBelongsToValue(ArrayList<Token*>* tokens, unsigned at) const override;

private:
    unsigned phyNo_;
    unsigned phyLinkSpeed_;
};

#endif
