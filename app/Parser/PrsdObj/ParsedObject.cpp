/*
 * Defines the base's construction and the one counter that list-sharing subclasses use together.
 */
#include "ParsedObject.h"

int ParsedObject::instanceCnt_ = 0;

ParsedObject::ParsedObject(unsigned short tokenId, unsigned char displayCtrlId)
    : tokenId_(tokenId), displayCtrlId_(displayCtrlId) {}

// Pure virtual, yet each derived destructor calls it, so this body must exist.
ParsedObject::~ParsedObject() {}
