// Parsed arguments of the commands that act on a selection of logical
// drives: the command token id, the adapter display number and the
// logical-drive numbers in the order typed (repeats kept), or a single
// kAllLds for -LALL.
#ifndef LDPARSEDOBJECT_H
#define LDPARSEDOBJECT_H

#include "ArrayList.h"
#include "ParsedObject.h"

class LdParsedObject : public ParsedObject {
public:
    // The first entry with this value selects every logical drive.
    static constexpr unsigned char kAllLds = 64;

    // Copies the caller's list; the caller keeps its own.
    LdParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList, unsigned char displayCtrlId);
    ~LdParsedObject() override;

    ParsedObject* clone() const override;

    unsigned char getLdCount() const { return ldList_.getCount(); }
    // Entry index of the selection; kAllLds past its end.
    unsigned char getLdNumber(unsigned char index) const;
    // True when the selection stands for every logical drive.
    bool isAllLds() const { return getLdNumber(0) == kAllLds; }

protected:
    LdParsedObject(const LdParsedObject&) = default;

private:
    ArrayList<unsigned char> ldList_;
};

#endif
