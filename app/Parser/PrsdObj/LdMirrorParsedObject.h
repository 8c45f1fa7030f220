// Parsed -LDViewMirror, -LDJoinMirror and -LDBreakMirror: the
// logical-drive selection, whether -force was given and the -DataSrc value
// (0xFF when not given).
#ifndef LDMIRRORPARSEDOBJECT_H
#define LDMIRRORPARSEDOBJECT_H

#include "LdParsedObject.h"

class LdMirrorParsedObject : public LdParsedObject {
public:
    LdMirrorParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList, unsigned char dataSrc,
                         bool force, unsigned char displayCtrlId);
    ~LdMirrorParsedObject() override;

    ParsedObject* clone() const override;

    unsigned char getDataSrc() const { return DataSrc_; }

    bool Ldforce_;

private:
    LdMirrorParsedObject(const LdMirrorParsedObject&) = default;

    unsigned char DataSrc_;
};

#endif
