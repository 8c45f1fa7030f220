// Parser of -AdpFwFlash -f file [-ResetNow] [-NoSigChk] [-NoVerChk]
// [-FWTYPE n]: the image file, its type and the three switches.
#ifndef ADPFLASHPARSER_H
#define ADPFLASHPARSER_H

#include "OstString.h"
#include "Parser.h"

class AdpFlashParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPFWFLASH};

    explicit AdpFlashParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
    int handleAdpFlashToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleFileToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleFwTypeToken(ArrayList<Token*>* tokens, unsigned char index);

private:
    string fileName_;
    unsigned char fwType_ = 0;
    // Set by -ResetNow: the new firmware is activated online.
    bool noResetNow_ = false;
    bool noSigChk_ = false;
    bool noVerChk_ = false;
};

#endif
