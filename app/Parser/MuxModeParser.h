// Parser of -AdpGetConnectorMode and -AdpSetConnectorMode: the mode option
// of a set, the connector numbers (or all connectors) and the adapters.
#ifndef MUXMODEPARSER_H
#define MUXMODEPARSER_H

#include "ArrayList.h"
#include "Parser.h"

class MuxModeParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPSETCONNECTORMODE, TOKEN_ADPGETCONNECTORMODE};

    explicit MuxModeParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
    int handleTokenMuxMode(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenMuxNum(ArrayList<Token*>* tokens, unsigned char index);
    int handleAllMuxToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenMuxSubMode(ArrayList<Token*>* tokens, unsigned char index);

private:
    unsigned short subOption_;          // TOKEN_INTERNAL, TOKEN_EXTERNAL or TOKEN_AUTO
    ArrayList<unsigned char> muxList_;  // connector numbers as given; 0xFF all
};

#endif
