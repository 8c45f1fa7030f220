// Parsed arguments of the version and help command (-v, -help, -h, ?): the
// help word that followed the help keyword, handed on to AppVersionCp.
#ifndef APPVERSIONPARSEDOBJECT_H
#define APPVERSIONPARSEDOBJECT_H

#include "OstString.h"
#include "ParsedObject.h"

class AppVersionParsedObject : public ParsedObject {
public:
    AppVersionParsedObject(unsigned short tokenId, const string& helpCmd, unsigned char displayCtrlId);
    ~AppVersionParsedObject() override;

    // A new copy with the same token id, display number and help word.
    ParsedObject* clone() const override;

    // A copy of the help word; empty for -v, "default" for a help keyword
    // given without a word.
    string getHelpCmd() const;

private:
    AppVersionParsedObject(const AppVersionParsedObject&) = default;
    AppVersionParsedObject& operator=(const AppVersionParsedObject&) = delete;

    string helpCmd_;
};

#endif
