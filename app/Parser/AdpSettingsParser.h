// Parser of -AdpSettings Read | Write -f FileName -aN. Registered in the
// Linux build only.
#ifndef ADPSETTINGSPARSER_H
#define ADPSETTINGSPARSER_H

#include "Parser.h"

class AdpSettingsParser : public Parser {
public:
    explicit AdpSettingsParser(unsigned short tokenId);
    ~AdpSettingsParser() override;

    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

    static Parser* create(unsigned short tokenId);
    static ArrayList<unsigned short>* getSupportedTokenId();

protected:
    int handleReadWriteToken(ArrayList<Token*>* tokens, unsigned char index);

private:
    unsigned char readWrite_;  // 0 Read, 1 Write
};

#endif
