#ifndef HELPDATA_H
#define HELPDATA_H

// Help texts of the version and help command, kept as tables of line
// formats that the printers of AppVersionCp walk. A format holds at most one
// "%s", which receives the program name, and "%%" for a literal '%'.

#include <cstddef>

#include "Keywords.h"

namespace HelpData {

// When a line is printed: one bit per edition and one per build.
enum When : unsigned char {
    EditionStd = 0x01,     // every OEM code but the Harbel one
    EditionHarbel = 0x02,  // OEM code 2
    BuildSolaris = 0x04,
    BuildLinux = 0x08,

    All = EditionStd | EditionHarbel | BuildSolaris | BuildLinux,
    Std = EditionStd | BuildSolaris | BuildLinux,
    Harbel = EditionHarbel | BuildSolaris | BuildLinux,
    Solaris = EditionStd | EditionHarbel | BuildSolaris,
    Linux = EditionStd | EditionHarbel | BuildLinux
};

struct Line {
    unsigned char when;
    const char* format;
};

struct Entry {
    const char* name;  // the printer's name after "printHelp_"
    const Line* lines;
    std::size_t count;
};

// True when a line with the given bits belongs to the edition and build.
inline bool isShown(unsigned char when, bool harbel, bool solaris) {
    unsigned char edition = harbel ? EditionHarbel : EditionStd;
    unsigned char build = solaris ? BuildSolaris : BuildLinux;
    return (when & edition) != 0 && (when & build) != 0;
}

// General help listing.
extern const Line kGeneral[];
extern const std::size_t kGeneralCount;

// One entry per help printer, in the order of the listings: the Entry and
// HostCache rows of the keyword list (Keywords.h). BREVANT_HELP_ENTRIES
// expands BREVANT_HELP_ENTRY(name) once per entry; define that first.
#define BREVANT_HELP_ENTRY_Entry(e) BREVANT_HELP_ENTRY(e)
#define BREVANT_HELP_ENTRY_HostCache(e) BREVANT_HELP_ENTRY(e)
#define BREVANT_HELP_ENTRY_Alias(e)
#define BREVANT_HELP_ENTRY_General(e)
#define BREVANT_HELP_ENTRY_None(e)
#define BREVANT_HELP_ENTRY_OF_KEYWORD(name, id, position, help, entry) BREVANT_HELP_ENTRY_##help(entry)
#define BREVANT_HELP_ENTRIES BREVANT_KEYWORDS(BREVANT_HELP_ENTRY_OF_KEYWORD, BREVANT_KEYWORD_NONE)

#define BREVANT_HELP_ENTRY(n) extern const Entry n;
BREVANT_HELP_ENTRIES
#undef BREVANT_HELP_ENTRY

extern const Entry* const kAllEntries[];
extern const std::size_t kAllEntryCount;

// Help entries whose word has no command behind it in this version (in the
// builds of `builds`): brevant(8) marks them as help only and names the form
// that does the work where one does (`instead`). The tests
// that run the form of every help entry and look for a command behind every
// help word pass over these; the Lumo sub-commands' entries (HostCache rows)
// are help only as well, since Lumo has no command either.
struct HelpOnly {
    const Entry* entry;
    unsigned char builds;  // BuildLinux, BuildSolaris
    const char* instead;   // null when no form does it
};

inline constexpr HelpOnly kHelpOnly[] = {
    {&AdpM0Flash, BuildLinux | BuildSolaris, nullptr},
    {&AdpInfoCompare, BuildLinux | BuildSolaris, nullptr},
    {&AdpFwDump, BuildLinux | BuildSolaris, nullptr},
    {&ShowEnclList, BuildLinux | BuildSolaris, nullptr},
    {&EnclLocate, BuildLinux | BuildSolaris, nullptr},
    {&AdpBatTest, BuildLinux | BuildSolaris, nullptr},
    {&AdpGetPciInfo, BuildSolaris, "the Linux build has the command"},
    {&preventpiimport, BuildLinux | BuildSolaris,
     "-AdpSetProp PreventPIImport 1 -aN sets the property, 0 clears it, and -AdpGetProp PreventPIImport -aN shows it"},
};

}  // namespace HelpData

#endif
