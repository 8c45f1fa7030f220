// -AdpSetVerify -f FileName: compares a controller settings file (KEY = VALUE
// lines, as -AdpSettings reads them) with the manufacturing settings stored
// in the controller and lists every setting that differs. Keys naming one
// board's identity (SAS address, serial number, dates) are not compared.
// Nothing is changed on the controller.
#ifndef ADPSETVERIFYCP_H
#define ADPSETVERIFYCP_H

#include <cstdint>
#include <string>

#include "CommandProcessor.h"
#include "TokenIds.h"
#include "_CV_MFC_DEFAULTS.h"
#include "_CV_MFC_FEATURES.h"
#include "_CV_MFC_PCI.h"

class AdpSetVerifyPo;
class FileHandle;

class AdpSetVerifyCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPSETVERIFY};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    AdpSetVerifyCp();

    // 0 when no compared setting differs, -1 when one does or the file cannot
    // be read, or the status of a failed firmware read.
    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // The comparison of the named file with the blocks read; `length` is the
    // manufacturing defaults' record length.
    int readFile(AdpSetVerifyPo* po, int length);

    // The comparison of an open settings file: prints the label of every
    // differing key and reports unknown keys; true when one differed.
    bool compareFile(FileHandle* file, int length);

private:
    // 1 when the value differs from the setting, 0 when it matches, -1 when
    // the key is not one this command compares on a record of that length,
    // 2 for a key that is skipped.
    int compare(const std::string& upperKey, const std::string& value, int length, const char** label) const;

    _CV_MFC_DEFAULTS cvMfcDefaults_;
    _CV_MFC_PCI cvMfcPci_;
    _CV_MFC_FEATURES cvMfcFtres_;
};

#endif
