// Base of every command's parsed arguments: the command token id (which the
// processor factory is asked with) and the adapter display number
// (0-250 an adapter, 252 all adapters, 255 none).
#ifndef PARSEDOBJECT_H
#define PARSEDOBJECT_H

#include "ArrayList.h"

class ParsedObject {
public:
    // A new, independent copy of the object with all its arguments; the
    // dispatcher gives every adapter of -aALL its own copy.
    virtual ParsedObject* clone() const = 0;
    virtual ~ParsedObject() = 0;

    unsigned short getTokenId() const { return tokenId_; }
    unsigned char getDisplayControllerId() const { return displayCtrlId_; }
    void setDisplayControllerId(unsigned char id) { displayCtrlId_ = id; }

    // Display numbers with a meaning of their own.
    static const unsigned char kAllAdapters = 252;
    static const unsigned char kNoAdapter = 255;

    // Live parsed objects that share one drive list (maintained by those
    // subclasses that share one; the last one destroyed frees the list).
    static int instanceCnt_;

protected:
    ParsedObject(unsigned short tokenId, unsigned char displayCtrlId);
    ParsedObject(const ParsedObject&) = default;
    ParsedObject& operator=(const ParsedObject&) = default;

    unsigned short tokenId_;
    unsigned char displayCtrlId_;
};

// A new list that its receiver owns together with the objects in it.
typedef ArrayList<ParsedObject*> ParsedObjectList;

#endif
