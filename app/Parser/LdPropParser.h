// Parser of -LDGetProp and -LDSetProp: the command word directly followed by
// one property item of its command (or -Name / -DsblPI anywhere), an
// optional -Immediate, the logical-drive selection and the adapter
// selection. An item of the other command prints "Invalid option
// specified."; a line without an item or without -L is refused.
#ifndef LDPROPPARSER_H
#define LDPROPPARSER_H

#include <string>

#include "LdObjectsParser.h"

class LdPropParser : public LdObjectsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDGETPROP, TOKEN_LDSETPROP};
    // actItem_ before an item was given.
    static const unsigned short kNoItem = 0xFFFF;
    // Characters the logical drive's name field holds (with its terminator
    // in a 16-byte field).
    static const std::size_t kMaxNameLength = 15;

    explicit LdPropParser(unsigned short tokenId);
    ~LdPropParser() override;

    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

    // Whether the token id is a -LDGetProp / -LDSetProp item word.
    static bool isGetItem(unsigned short tokenId);
    static bool isSetItem(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    int handleLdPropToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleNameToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleDsblPIToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleForceToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleImmediateToken(ArrayList<Token*>* tokens, unsigned char index);

    bool forceOption_;
    unsigned short actItem_;
    bool immediateWB_;
    std::string ldName_;
    unsigned short dsblPI_;
};

#endif
