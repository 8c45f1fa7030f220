// Processor of the version and help command. Every form prints the version
// banner; the help forms then print the general help or the help entry of
// the command named by the help word. Works with and without a controller:
// without one, the default edition's name and texts are used.
#ifndef APPVERSIONCP_H
#define APPVERSIONCP_H

#include "AppVersionParser.h"
#include "CommandProcessor.h"
#include "helpData.h"

class CpController;
class ParsedObject;

class AppVersionCp : public CommandProcessor {
public:
    // oem is the OEM code the printers use until process() reads the
    // controller's own (1, the default edition, unless told otherwise).
    explicit AppVersionCp(unsigned char oem = kDefaultOem);
    ~AppVersionCp() override;

    // Serves exactly the tokens its parser accepts.
    static constexpr const unsigned short (&kTokenIds)[4] = AppVersionParser::kTokenIds;
    static constexpr bool kChangesController = false;
    // A new processor for every controller type (it also runs without any
    // controller); the registration uses this instead of a type list.
    static CommandProcessor* create(unsigned short controllerType);

    // 0 on success; -1 when the parsed object is missing or the help word
    // names no help entry.
    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // Copies the release string with its terminating zero; dst must hold
    // at least kVersionSize bytes.
    static void getVersion(char* dst);

    // The program name of an edition: "Verbix2" for OEM code 8, else
    // "Brevant".
    static const char* programName(unsigned char oem);

    // Prints the general help in the edition of oem.
    void printHelp(unsigned char oem);

    // Steps after the banner for a help word: drops one leading '-', turns
    // the rest to upper case and prints the matching entry with name as the
    // program name; the word "DEFAULT" prints the general help. A word that
    // names no entry prints the two "Invalid input" lines and gives -1.
    int printHelpWord(const char* word, char* name);

    // One printer per help entry (printHelp_AdpAllInfo and so on), each
    // printing its entry with name as the program name in the edition of
    // the OEM code this processor holds.
#define BREVANT_HELP_ENTRY(n) void printHelp_##n(char* name);
    BREVANT_HELP_ENTRIES
#undef BREVANT_HELP_ENTRY

    // Host-cache sub-command entries: chooses the entry by the converted
    // word; any other word prints nothing.
    void printHelp_QTOH(char* name, char* word);

    unsigned char getOem() const { return oem_; }

    static constexpr unsigned char kDefaultOem = 1;
    static constexpr unsigned char kOemHarbel = 2;
    static constexpr unsigned char kOemVerbix2 = 8;
    static constexpr unsigned int kVersionSize = 21;

private:
    // What a help word selects.
    enum HelpWordKind { HelpWordEntry, HelpWordHostCache, HelpWordGeneral };
    typedef void (AppVersionCp::*Printer)(char* name);
    struct HelpWordRow {
        const char* word;  // upper case
        Printer printer;   // for HelpWordEntry
        HelpWordKind kind;
    };
    static const HelpWordRow kHelpWords[];
    static const std::size_t kHelpWordCount;
    static const HelpWordRow kHostCacheWords[];
    static const std::size_t kHostCacheWordCount;

    void printLines(const HelpData::Line* lines, std::size_t count, const char* name, bool harbel);
    void printEntry(const HelpData::Entry& entry, const char* name);
    unsigned char readOem(CpController* cpController);

    unsigned char oem_;
};

#endif
