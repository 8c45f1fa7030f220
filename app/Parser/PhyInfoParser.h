// Parser of -PhyInfo -phyN: the PHY number and the adapter selection.
#ifndef PHYINFOPARSER_H
#define PHYINFOPARSER_H

#include "Parser.h"

class PhyInfoParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PHYINFO};
    explicit PhyInfoParser(unsigned short tokenId);

    // -phy and its number: 0, or -1 without a number.
    int handleTokenPhy(ArrayList<Token*>* tokens, unsigned char index);

    // The integer token after `index`, marked processed: 0 and its value
    // (kept whole, never cut to a byte), or -1.
    static int numberAfter(ArrayList<Token*>* tokens, unsigned index, unsigned* value);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    unsigned phyNo_;
};

#endif
