// Parser of -AdpSettings Read | Write -f FileName -aN. Registered in the
// Linux build only.
#ifndef ADPSETTINGSPARSER_H
#define ADPSETTINGSPARSER_H

#include "Parser.h"

class AdpSettingsParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPSETTINGS};

    explicit AdpSettingsParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
    int handleReadWriteToken(ArrayList<Token*>* tokens, unsigned char index);

private:
    unsigned char readWrite_;  // 0 Read, 1 Write
};

#endif
