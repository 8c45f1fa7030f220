/*
 * Copies the connector numbers into a member list, which each clone then holds for itself.
 */
#include "MuxModeParsedObject.h"

MuxModeParsedObject::MuxModeParsedObject(unsigned short tokenId, unsigned short actionOpt,
                                         const ArrayList<unsigned char>& muxList, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), actionOpt_(actionOpt), muxList_(4) {
    for (unsigned char i = 0; i < muxList.getCount(); ++i) {
        muxList_.add(muxList.get(i));
    }
}

ParsedObject* MuxModeParsedObject::clone() const { return new MuxModeParsedObject(*this); }

// An empty list answers kAllConnectors already at index 0, so no numbers given reads the same as
// all connectors.
unsigned char MuxModeParsedObject::getMuxNo(unsigned char index) const {
    return index < muxList_.getCount() ? muxList_.get(index) : kAllConnectors;
}
