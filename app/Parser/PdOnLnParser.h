// Parser of -PDOnline, -PdMarkMissing, -PdGetMissing and -PdLocate
// {[-start] | -stop}: every parsed object it makes carries the token id of
// -PDOnline, so that one processor serves all four, with the sub-command.
#ifndef PDONLNPARSER_H
#define PDONLNPARSER_H

#include "PdStateParser.h"

class PdOnLnParser : public PdStateParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDONLINE, TOKEN_PDMARKMISSING, TOKEN_PDGETMISSING,
                                                   TOKEN_PDLOCATE};
    explicit PdOnLnParser(unsigned short tokenId);

    int handleTokenpdOnline(ArrayList<Token*>* tokens, unsigned char index);

protected:
    // Null without a drive list (which only -PdGetMissing does without).
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    unsigned char suboption_;
    unsigned char pdLocateSubOption_;
};

#endif
