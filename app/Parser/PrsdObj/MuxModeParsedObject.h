// Parsed connector-mode command: the mode option of a set and the connector
// numbers (kAllConnectors first, or none given, for all connectors).
#ifndef MUXMODEPARSEDOBJECT_H
#define MUXMODEPARSEDOBJECT_H

#include "ArrayList.h"
#include "ParsedObject.h"

class MuxModeParsedObject : public ParsedObject {
public:
    static constexpr unsigned char kAllConnectors = 0xFF;

    MuxModeParsedObject(unsigned short tokenId, unsigned short actionOpt, const ArrayList<unsigned char>& muxList,
                        unsigned char displayCtrlId);
    ParsedObject* clone() const override;

    unsigned short getSubOpt() const { return actionOpt_; }
    unsigned char getMuxCount() const { return muxList_.getCount(); }
    // The entry at `index`; kAllConnectors beyond the list.
    unsigned char getMuxNo(unsigned char index) const;

private:
    unsigned short actionOpt_;
    ArrayList<unsigned char> muxList_;
};

#endif
