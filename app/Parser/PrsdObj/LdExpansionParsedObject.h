// Parsed -LdExpansion: the expansion value of -pN, -dontExpandArray and the
// logical-drive selection.
#ifndef LDEXPANSIONPARSEDOBJECT_H
#define LDEXPANSIONPARSEDOBJECT_H

#include "LdParsedObject.h"

class LdExpansionParsedObject : public LdParsedObject {
public:
    LdExpansionParsedObject(unsigned short tokenId, unsigned char percentage, bool dontExpandArray,
                            const ArrayList<unsigned char>* ldList, unsigned char displayCtrlId);
    ~LdExpansionParsedObject() override;
    ParsedObject* clone() const override;

    // The value as typed, 255 for anything larger.
    unsigned char getPercentage() const { return percentage_; }
    bool getdontExpandArray() const { return dontExpandArray_; }

private:
    LdExpansionParsedObject(const LdExpansionParsedObject&) = default;

    unsigned char percentage_;
    bool dontExpandArray_;
};

#endif
