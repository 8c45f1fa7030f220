// -AdpSettings -Read -f FileName: reads a settings file of KEY = VALUE lines
// and programs the values into the controller's manufacturing defaults.
// Only controllers of OEM code 8 take it; "-Write" is refused. Registered
// in the Linux build only.
#ifndef ADPSETTINGSQRVCP_H
#define ADPSETTINGSQRVCP_H

#include <string>

#include "CommandProcessor.h"
#include "TokenIds.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_MFC_DEFAULTS.h"

class AdpSettingsPo;
class Controller;
class FileHandle;

class AdpSettingsQrvCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPSETTINGS};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    AdpSettingsQrvCp();

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // Reads the current defaults and the controller information, applies
    // the file and writes the record back: 0, -1 (file not opened), 3 (an
    // invalid value; nothing written) or the firmware status.
    int programSettings(CpController* cpController, AdpSettingsPo* po);

    // What stopped the programming of a file: the key of the invalid value,
    // or, for a line too long to be read whole that has no key, the line's
    // number and its first characters (SettingsFileReader::lineStart).
    struct Refusal {
        std::string key;
        unsigned line = 0;
        std::string lineStart;
    };

    // Applies the lines of an open settings file to a defaults record,
    // given the record's valid length and the controller information.
    // Invalid keys are reported and skipped; 0, or 3 after an invalid value
    // (what was refused in *refusal).
    static int applyFile(FileHandle* file, _CV_MFC_DEFAULTS* record, unsigned recordLength,
                         const _CV_CTRL_INFO& ctrlInfo, Refusal* refusal);
    // The message of a refusal: 0x31E02 with the key, or 0x31E04 with the
    // line where it has none.
    static void reportRefusal(const Refusal& refusal);

    // One key and value: 0 stored (or ignored as the key says), 1 invalid
    // key, 2 invalid value.
    static int applySetting(const std::string& key, const std::string& value, _CV_MFC_DEFAULTS* record,
                            unsigned recordLength, const _CV_CTRL_INFO& ctrlInfo);

private:
    _CV_MFC_DEFAULTS mfcDefaults_;
};

#endif
