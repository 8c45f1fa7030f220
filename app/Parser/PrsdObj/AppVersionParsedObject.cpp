/*
 * Carries the help word by value, so callers and clones each get their own string. The private
 * copy constructor leaves clone as the way to duplicate an object.
 */
#include "AppVersionParsedObject.h"

AppVersionParsedObject::AppVersionParsedObject(unsigned short tokenId, const string& helpCmd,
                                               unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), helpCmd_(helpCmd) {}

AppVersionParsedObject::~AppVersionParsedObject() {}

ParsedObject* AppVersionParsedObject::clone() const { return new AppVersionParsedObject(*this); }

string AppVersionParsedObject::getHelpCmd() const { return helpCmd_; }
