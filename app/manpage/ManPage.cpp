// brevant_manpage: writes the manual page brevant(8) from the help texts
// the program prints (helpGeneral.cpp, helpEntries.cpp), so that the page
// and -h cannot drift apart. Run at build time:
//
//   brevant_manpage VERSION DATE > brevant.8
//
// The page holds the general help and every command's help entry as the
// default edition prints them, each unfilled, with what roff would take
// for a request or an escape written out.
#include <cstdio>
#include <string>

#include "HostPlatform.h"
#include "helpData.h"

namespace {

// The program name the default edition's help texts print.
const char kName[] = "Brevant";

// One byte of a help text as roff input. The texts are Windows-1252: the
// dash and the quote they use get their roff names, other bytes above
// 0x7F their Unicode code points.
std::string roffByte(unsigned char c) {
    switch (c) {
        case '\\':
            return "\\e";
        case '-':
            return "\\-";
        case 0x91:
            return "\\(oq";
        case 0x92:
            return "\\(cq";
        case 0x93:
            return "\\(lq";
        case 0x94:
            return "\\(rq";
        case 0x96:
            return "\\(en";
        case 0x97:
            return "\\(em";
        default:
            break;
    }
    if (c >= 0x80) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "\\[u%04X]", static_cast<unsigned>(c));
        return buf;
    }
    return std::string(1, static_cast<char>(c));
}

// The lines of a help text shown in the default edition of this build,
// with the program name filled in.
std::string text(const HelpData::Line* lines, std::size_t count) {
    std::string out;
    char buffer[4096];
    for (std::size_t i = 0; i < count; ++i) {
        if (!HelpData::isShown(lines[i].when, false, hostPlatform().solarisHelp)) continue;
        std::snprintf(buffer, sizeof buffer, lines[i].format, kName);
        out += buffer;
    }
    return out;
}

// A help text as unfilled roff lines: a line that would start with a
// control character is protected, blank lines are kept.
void printUnfilled(const std::string& help) {
    std::printf(".nf\n");
    std::string line;
    for (std::size_t i = 0; i <= help.size(); ++i) {
        if (i < help.size() && help[i] != '\n') {
            line += help[i];
            continue;
        }
        std::size_t end = line.find_last_not_of(" \t\r");
        line.erase(end == std::string::npos ? 0 : end + 1);
        std::string roff;
        if (!line.empty() && (line[0] == '.' || line[0] == '\'')) roff = "\\&";
        for (char c : line) roff += roffByte(static_cast<unsigned char>(c));
        if (i < help.size() || !roff.empty()) std::printf("%s\n", roff.empty() ? "" : roff.c_str());
        line.clear();
    }
    std::printf(".fi\n");
}

// A text of this page (not of the help) as roff: hyphens as minus signs.
std::string roff(const char* s) {
    std::string out;
    for (; *s; ++s) out += *s == '-' ? std::string("\\-") : std::string(1, *s);
    return out;
}

// An entry's heading: the word `brevant -h` takes for it, which is the
// word a user types (the printer's own name where they differ).
struct Heading {
    const char* entry;
    const char* word;
};
const Heading kHeadings[] = {
    {"PDMakeSystem", "PDMakeJBOD"},
    {"LdGetBbtEntries", "GetBbtEntries"},
    {"CfgSscdAdd", "CfgQuicktierAdd"},
    {"CfgSscdDel", "CfgQuicktierDel"},
    {"PDSecureErase", "PDInstantSecureErase"},
    {"preventpiimport", "PreventPIImport"},
};
// The Lumo sub-commands' entries, whose words follow "Lumo".
const char kLumoPrefix[] = "QTOH_";

std::string heading(const std::string& entry) {
    for (const Heading& h : kHeadings)
        if (entry == h.entry) return h.word;
    if (entry.compare(0, sizeof kLumoPrefix - 1, kLumoPrefix) == 0) return entry.substr(sizeof kLumoPrefix - 1);
    return entry;
}

// The help-only mark of an entry whose word has no command behind it in
// this build (helpData.h), naming the form that does the work where one
// does; empty for an entry with a command.
std::string helpOnlyMark(const std::string& entry) {
    const std::string mark = "(help only: no command behind this word";
    if (entry.compare(0, sizeof kLumoPrefix - 1, kLumoPrefix) == 0) return mark + ")\n.PP\n";
    const unsigned char build = hostPlatform().solarisHelp ? HelpData::BuildSolaris : HelpData::BuildLinux;
    for (const HelpData::HelpOnly& h : HelpData::kHelpOnly) {
        if (entry != h.entry->name || (h.builds & build) == 0) continue;
        return mark + (h.instead != nullptr ? std::string("; ") + h.instead + ")" : std::string(")")) + "\n.PP\n";
    }
    return "";
}

// The lines of EXAMPLES: what each does, the example machine it runs on
// (null: the simulator's built-in machine; empty: any machine, for a command
// that reads no controller) and the exit status it ends with there. The
// manual page's tests run every one on its machine.
struct Example {
    const char* command;  // after "brevant "
    const char* does;
    const char* machine;
    int exit;
};
const Example kExamples[] = {
    {"-AdpCount", "Prints how many controllers there are and exits with that number", nullptr, 1},
    {"-PDList -a0", "Lists the drives of adapter 0 with their enclosure, slot, state and size", nullptr, 0},
    {"-LDInfo -Lall -aALL", "Shows every logical drive of every adapter: its RAID level, size, policies and state",
     nullptr, 0},
    {"-CfgLdAdd -r1[252:6,252:7] -a0",
     "Makes a RAID 1 logical drive of the free drives in slots 6 and 7 of enclosure 252", nullptr, 0},
    {"-PDRbld -ShowProg -PhysDrv[252:5] -a0",
     "Shows how far the rebuild of the drive in slot 5 has come (a hot spare rebuilding in a failed drive's place)",
     "degraded.json", 0},
    {"-AdpEventLog -GetEvents -f events.txt -a0",
     "Writes the event log of adapter 0 to the file events.txt in the working directory", nullptr, 0},
    {"-h PDList", "Prints the help of -PDList", "", 0},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: brevant_manpage VERSION DATE\n");
        return 2;
    }
    std::printf(".\\\" Made by brevant_manpage from the help texts of the program.\n");
    std::printf(".TH BREVANT 8 \"%s\" \"Brevant %s\" \"System Administration\"\n", argv[2], argv[1]);
    std::printf(".SH NAME\nbrevant \\- manage Corvane SAS/SATA RAID controllers\n");
    std::printf(".SH SYNOPSIS\n.B brevant\n.I command\n.RI [ options ]\n.br\n.B brevant \\-h\n.RI [ command ]\n");
    std::printf(".SH DESCRIPTION\n%s",
                roff("brevant manages Corvane SAS/SATA RAID controllers, their drives and logical drives: one\n"
                     "command per run, text output that scripts can parse, and an exit code they can test.\n"
                     "It loads the controller-access library libtarnlib.so at run time, first from\n"
                     "/opt/Corvane/Brevant, then from the dynamic loader's search path, then from the\n"
                     "working directory.\n"
                     ".PP\n"
                     "Adapters are chosen with -aN (-a0, -a0,1 or -aALL) on nearly every command; drives\n"
                     "as -PhysDrv[E:S], the enclosure id E and the slot S that -PDList shows; logical\n"
                     "drives with -Lx, -L0,1 or -LALL. The usage lines below name the program Brevant;\n"
                     "it is run as brevant.\n")
                    .c_str());
    std::printf(".SH EXIT STATUS\n%s",
                roff("Most commands exit with 0, or with the status of what failed. Counting commands\n"
                     "(-AdpCount, -LDGetNum, -PDGetNum, ...) exit with the count. Every run ends its\n"
                     "standard output with the line \"Exit Code: 0xNN\" holding the same value; error\n"
                     "messages are printed on standard output too.\n"
                     ".PP\n"
                     "The exit status keeps only the low 8 bits of a count: 260 drives show as \"Exit Code:\n"
                     "0x104\" and exit with 4.\n"
                     ".PP\n"
                     "With several adapters (-aALL, -a0,1) a counting command prints every adapter's count\n"
                     "and exits with the last adapter's.\n"
                     ".PP\n"
                     "-Silent prints no \"Exit Code\" line (nor the command's output); the exit status is\n"
                     "the same.\n"
                     ".PP\n"
                     "A count of 1 and a failure both exit with 1: tell them apart by the count's line.\n"
                     ".PP\n"
                     "A command over a list of logical drives (-LDCC, -LDInit and -LDBI with -Start,\n"
                     "-ShowProg, -Abort, -Suspend, -Resume, -Enbl or -Dsbl) works on every drive of the\n"
                     "list and exits with the status of the first one that failed.\n"
                     ".PP\n"
                     "A word of 8,191 characters or more ends the run at once with status 2, \"token too\n"
                     "large, exceeds YYLMAX\" on standard error and no \"Exit Code\" line.\n")
                    .c_str());
    std::printf(".SH ENVIRONMENT\n%s",
                roff(".TP\nLD_LIBRARY_PATH\nwhere the dynamic loader looks for libtarnlib.so after\n"
                     "/opt/Corvane/Brevant and before the working directory.\n"
                     ".TP\nBREVANT_LOCK_DIR\nan existing directory, of the user or root and writable by no one "
                     "else, that holds the controller locks instead of the default place (see FILES); ignored by a "
                     "set-user-id run. One that others may write to is refused with its mode and the chmod 700 "
                     "that mends it; a symbolic link is never followed.\n"
                     ".TP\nXDG_RUNTIME_DIR\nthe user's own runtime directory: a user who may not write where the "
                     "controller locks are kept holds them in $XDG_RUNTIME_DIR/brevant (see FILES).\n"
                     ".TP\nTARNSIM_STATE\nthe state file of the simulated controller (the simulator's library "
                     "only), by default $XDG_STATE_HOME/tarnsim/state.json or "
                     "~/.local/state/tarnsim/state.json.\n")
                    .c_str());
    const std::string lockDir = hostPlatform().lockDir;
    std::printf(".SH FILES\n%s",
                roff((".TP\n/opt/Corvane/Brevant/libtarnlib.so\nthe controller-access library\n"
                      ".TP\n" +
                      lockDir +
                      "/brevant-ctrl<N>.lock\nthe lock a command that changes a controller (N its id in the library) "
                      "holds while it runs; a user who may not write there holds it in a directory of that user's own, "
                      "$XDG_RUNTIME_DIR/brevant when XDG_RUNTIME_DIR is set, else /tmp/brevant-<uid>\n"
                      ".TP\nVerbix.log, VxDbg.log, Tolvant.log\nthe application and debug logs and a copy of the "
                      "screen output, in the working directory\n")
                         .c_str())
                    .c_str());
    std::printf(".SH EXAMPLES\n%s",
                roff("The examples run as written with the simulated controller of the brevant-simulator package: "
                     "on its built-in machine, which a new state file holds (one controller with enclosure 252: a "
                     "RAID 5 on slots 0 to 2, a RAID 1 on slots 3 and 4, a hot spare in slot 5 and free drives in "
                     "slots 6 and 7), or on a copy, named by TARNSIM_STATE, of the example machine it names "
                     "(/usr/share/brevant/machines/NAME). Each says the exit status it ends with there.\n")
                    .c_str());
    for (const Example& x : kExamples) {
        std::string machine = "the built-in machine";
        if (x.machine != nullptr)
            machine = *x.machine == '\0' ? "any machine" : std::string("the example machine ") + x.machine;
        const std::string entry = ".TP\n.B brevant " + std::string(x.command) + "\n" + x.does + "; on " + machine +
                                  " it exits with " + std::to_string(x.exit) + ".\n";
        std::printf("%s", roff(entry.c_str()).c_str());
    }
    std::printf(".SH COMMANDS\n");
    printUnfilled(text(HelpData::kGeneral, HelpData::kGeneralCount));
    std::printf(".SH \"COMMAND HELP\"\n%s",
                roff("What brevant -h command prints for each command, headed by the word it takes (the Lumo "
                     "sub-commands' words follow Lumo). A word marked as help only has no command behind it in "
                     "this version: a run of it does nothing, and the mark names the form that does the work where "
                     "one does.\n")
                    .c_str());
    for (std::size_t i = 0; i < HelpData::kAllEntryCount; ++i) {
        const HelpData::Entry& e = *HelpData::kAllEntries[i];
        const std::string help = text(e.lines, e.count);
        if (help.find_first_not_of(" \t\r\n") == std::string::npos) continue;
        std::printf(".SS %s\n", roff(heading(e.name).c_str()).c_str());
        std::printf("%s", roff(helpOnlyMark(e.name).c_str()).c_str());
        printUnfilled(help);
    }
    std::printf(".SH \"SEE ALSO\"\n.BR tarnsim\\-fwimage (1)\n");
    return std::ferror(stdout) ? 1 : 0;
}
