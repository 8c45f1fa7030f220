// Parser of -PdReplaceMissing -PhysDrv [E:S] -ArrayA -RowB -aN.
#ifndef PDREPLACEMISSINGPARSER_H
#define PDREPLACEMISSINGPARSER_H

#include "PdStateParser.h"

class PdReplaceMissingParser : public PdStateParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDREPLACEMISSING};
    explicit PdReplaceMissingParser(unsigned short tokenId);

    // -Array and -Row with their number: an array number 0-127 and a row
    // 0-31, checked on the whole number before it is narrowed.
    int handleTokenArrayRowNum(ArrayList<Token*>* tokens, unsigned char index);

    static const int kMaxArrayNo = 127;
    static const int kMaxRowNo = 31;

protected:
    // Null without a drive list, so that the parse gives no objects.
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    unsigned char arrayNo_;
    unsigned char rowNo_;
};

#endif
