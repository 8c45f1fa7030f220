// Parser of -PdFwDownload (also spelt -PdFwFlash): the drives (-PhysDrv,
// optionally behind a SAS-SATA bridge) or the enclosures (-EncdevId,
// optionally with ForceActivate) to download to, the image file and the
// download mode.
#ifndef PDFWDOWNLOADPARSER_H
#define PDFWDOWNLOADPARSER_H

#include "OstString.h"
#include "Parser.h"
#include "RaidLists.h"

class PdFwDownloadParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDFWDOWNLOAD};
    explicit PdFwDownloadParser(unsigned short tokenId);
    ~PdFwDownloadParser() override;

    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

    // The enclosure device ids of a text "8,9" as a new list (slot 0 each);
    // null when an item is not a decimal number of at most 0xFFFE.
    static EnclSlotIdList* getEnclDevIdList(const char* text);
    // The extension of the file's base name, from its last '.' ("" when it
    // has none).
    static string fileExtension(const char* fileName);

    int handleTokenFlag(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenPdList(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenEnclList(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenMode(ArrayList<Token*>* tokens, unsigned char index);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    void setTargets(EnclSlotIdList* list);

    EnclSlotIdList* esIdListPtr_;
    bool sasSataOption_;
    bool offlineOption_;
    bool forceActivateOption_;
    int modeOption_;
    bool isEncl_;
    string fileName_;
    // Set once a parsed object holds the list: from then on the parsed
    // objects free it, otherwise this parser does.
    bool listHandedOut_;
};

#endif
