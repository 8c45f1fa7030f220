// brevant(8) as an administrator follows it, run against the simulated
// controller:
// - the forms every help entry writes ("Syntax: Brevant ..."), each with its
//   placeholders filled with values of the built-in machine, are taken: the
//   grammar does not refuse them ("Invalid input at or near token") nor the
//   command's parser ("Failed to parse command"), unless the page marks the
//   entry as help only. A form the help writes is filled as its entry
//   describes it (the first of alternatives, optional parts that go together
//   with the rest), by hand in the table below; a test checks that the
//   table holds one line per form and that the options of each line are
//   words its form writes.
// - every line of EXAMPLES ends, on the machine its sentence names, with the
//   exit status it gives.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CliHarness.h"

namespace {

// The filled forms of the help entries, by help word, in the order the
// entry writes its forms.
const std::map<std::string, std::vector<std::string>> kFilledForms = {
    {"ADPALLINFO", {"-AdpAllInfo -a0"}},
    {"ADPCOUNT", {"-AdpCount"}},
    {"ADPSETPROP", {"-AdpSetProp CacheFlushInterval -4 -a0"}},
    {"ADPGETPROP", {"-AdpGetProp CacheFlushInterval -a0"}},
    {"ADPGETTIME", {"-AdpGetTime -a0"}},
    {"ADPSETTIME", {"-AdpSetTime 20270101 12:00:00 -a0"}},
    {"ADPSETVERIFY", {"-AdpSetVerify -f settings.txt -a0"}},
    {"ADPBIOS", {"-AdpBIOS -Enbl -a0"}},
    {"ADPBOOTDRIVE", {"-AdpBootDrive -Set -L0 -a0"}},
    {"ADPAUTORBLD", {"-AdpAutoRbld -Enbl -a0"}},
    {"ADPCACHEFLUSH", {"-AdpCacheFlush -a0"}},
    {"ADPPR", {"-AdpPR -Dsbl -a0"}},
    {"ADPCCSCHED", {"-AdpCcSched -ModeSeq -ExcludeLD -L1 -SetStartTime 20270101 10 -SetDelay 24 -a0"}},
    {"FWTERMLOG", {"-FwTermLog -BBUoff -a0"}},
    {"ADPDIAG", {"-AdpDiag 10 -a0"}},
    {"ADPSHUTDOWN", {"-AdpShutDown -a0"}},
    {"ADPRESTART", {"-AdpRestart -a0"}},
    {"PDLIST", {"-PDList -a0"}},
    {"PDGETNUM", {"-PDGetNum -a0"}},
    {"PDINFO", {"-pdInfo -PhysDrv[252:0,252:1] -a0"}},
    {"PDONLINE", {"-PDOnline -PhysDrv[252:6] -a0"}},
    {"PDOFFLINE", {"-PDOffline -PhysDrv[252:0] -a0"}},
    {"PDMAKEGOOD", {"-PDMakeGood -PhysDrv[252:6] -Force -a0"}},
    {"PDMAKEJBOD", {"-PDMakeJBOD -PhysDrv[252:6] -a0"}},
    {"PDHSP", {"-PDHSP -Set -Dedicated -Array0 -EnclAffinity -nonRevertible -PhysDrv[252:6] -a0"}},
    {"PDRBLD", {"-PDRbld -Start -PhysDrv [252:0] -a0"}},
    {"PDCLEAR", {"-PDClear -Start -PhysDrv [252:6] -a0"}},
    {"PDLOCATE", {"-PdLocate -Start -physdrv[252:6] -a0"}},
    {"PDMARKMISSING", {"-PdMarkMissing -physdrv[252:0] -a0"}},
    {"PDGETMISSING", {"-PdGetMissing -a0"}},
    {"PDREPLACEMISSING", {"-PdReplaceMissing -physdrv[252:6] -array0 -row0 -a0"}},
    {"PDPRPRMV", {"-PdPrpRmv -UnDo -physdrv[252:6] -a0"}},
    {"ENCINFO", {"-EncInfo -a0"}},
    {"ENCSTATUS", {"-EncStatus -a0"}},
    {"PHYINFO", {"-PhyInfo -phy0 -a0"}},
    {"PHYSETLINKSPEED", {"-PhySetLinkSpeed -phy0 -4 -a0"}},
    {"LDINFO", {"-LDInfo -L0 -a0"}},
    {"GETLDEXPANSIONINFO", {"-getLdExpansionInfo -L0 -a0"}},
    {"LDEXPANSION", {"-LdExpansion -p10 -dontExpandArray -L0 -a0"}},
    {"LDSETPROP", {"-LDSetProp -Name data2 -L0 -a0"}},
    {"LDGETPROP", {"-LDGetProp -Cache -L0 -a0"}},
    {"LDINIT", {"-LDInit -Start -full -L0 -a0"}},
    {"LDCC", {"-LDCC -Start -force -L0 -a0"}},
    {"LDBI", {"-LDBI -Enbl -L0 -a0"}},
    {"LDRECON", {"-LDRecon -Start -r5 -Add -Physdrv[252:6] -L0 -a0"}},
    {"LDPDINFO", {"-LdPdInfo -a0"}},
    {"LDGETNUM", {"-LDGetNum -a0"}},
    {"LDBBMCLR", {"-LDBBMClr -L0 -a0"}},
    {"CFGLDADD",
     {"-CfgLdAdd -r1[252:6,252:7] WB RA Direct CachedBadBBU -sz10000 -strpsz64 -Hsp[252:5] -AfterLd1 -Default "
      "-Cache -enblPI -Force -a0"}},
    {"CFGQUICKTIERADD", {"-CfgQuicktierAdd -r0 -Physdrv[252:6] -Name cache WT -assign -L0 -a0"}},
    {"CFGEACHDSKRAID0", {"-CfgEachDskRaid0 WB RA Direct CachedBadBBU -strpsz64 -Default -Cache -enblPI -a0"}},
    {"CFGCLR", {"-CfgClr -Force -a0"}},
    {"CFGDSPLY", {"-CfgDsply -a0"}},
    {"CFGQUICKTIERDSPLY", {"-CfgQuicktierDsply -a0"}},
    {"CFGLDDEL", {"-CfgLdDel -L1 -Force -a0"}},
    {"CFGQUICKTIERDEL", {"-CfgQuicktierDel -L0 -a0"}},
    {"CFGFREESPACEINFO", {"-CfgFreeSpaceinfo -a0"}},
    {"CFGSPANADD",
     {"-CfgSpanAdd -r10 -Array0[252:6,252:7] -Array1[252:8,252:9] WB RA Direct CachedBadBBU -strpsz64 -sz10000 "
      "-AfterLd1 -Default -enblPI -Force -a0",
      "-CfgSpanAdd -r50 -Array0[252:6,252:7,252:8] -Array1[252:9,252:10,252:11] WB RA Direct CachedBadBBU "
      "-strpsz64 -sz10000 -AfterLd1 -Default -enblPI -Force -a0",
      "-CfgSpanAdd -r60 -Array0[252:6,252:7,252:8] -Array1[252:9,252:10,252:11] WB RA Direct CachedBadBBU "
      "-strpsz64 -sz10000 -AfterLd1 -Default -enblPI -Force -a0"}},
    {"CFGALLFREEDRV",
     {"-CfgAllFreeDrv -r1 -SATAOnly -SpanCount 1 WB RA Direct CachedBadBBU -strpsz64 -HspCount 1 -HspType "
      "-Dedicated -Default -enblPI -a0"}},
    {"CFGSAVE", {"-CfgSave -f saved.cfg -a0"}},
    {"CFGRESTORE", {"-CfgRestore -f saved.cfg -a0"}},
    {"CFGFOREIGN",
     {"-CfgForeign -Scan -SecurityKey Secret123! -a0", "-CfgForeign -Dsply 0 -SecurityKey Secret123! -a0",
      "-CfgForeign -Preview 0 -SecurityKey Secret123! -a0", "-CfgForeign -Import 0 -SecurityKey Secret123! -a0",
      "-CfgForeign -Clear 0 -SecurityKey Secret123! -a0"}},
    {"ADPEVENTLOG",
     {"-AdpEventLog -GetEventLogInfo -a0", "-AdpEventLog -GetEvents -info -warning -critical -fatal -f events.txt -a0",
      "-AdpEventLog -GetSinceShutdown -info -warning -critical -fatal -f events.txt -a0",
      "-AdpEventLog -GetSinceReboot -info -warning -critical -fatal -f events.txt -a0",
      "-AdpEventLog -IncludeDeleted -info -warning -critical -fatal -f events.txt -a0",
      "-AdpEventLog -GetLatest 5 -info -warning -critical -fatal -f events.txt -a0",
      "-AdpEventLog -GetCCIncon -f events.txt -L0 -a0", "-AdpEventLog -Clear -a0"}},
    {"ADPBBUCMD",
     {"-AdpBbuCmd -a0", "-AdpBbuCmd -GetBbuStatus -a0", "-AdpBbuCmd -GetBbuCapacityInfo -a0",
      "-AdpBbuCmd -GetBbuDesignInfo -a0", "-AdpBbuCmd -GetBbuProperties -a0", "-AdpBbuCmd -BbuLearn -a0",
      "-AdpBbuCmd -BbuMfgSleep -a0", "-AdpBbuCmd -BbuMfgSeal -a0", "-AdpBbuCmd -getBbumodes -a0",
      "-AdpBbuCmd -ScheduleLearn -STARTTIME Mon 10 -a0", "-AdpBbuCmd -GetGGEEPData Offset 0x10 NumBytes 2 -a0",
      "-AdpBbuCmd -SetBbuProperties -f bbu.ini -a0"}},
    {"ADPFACDEFSET", {"-AdpFacDefSet -a0"}},
    {"ADPGETCONNECTORMODE", {"-AdpGetConnectorMode -Connector0 -a0"}},
    {"ADPSETCONNECTORMODE", {"-AdpSetConnectorMode -Internal -Connector0 -a0"}},
    // ForceActivate goes with an enclosure's firmware (the entry says so).
    {"PDFWDOWNLOAD", {"-PdFwDownload -ForceActivate -EncdevId[252] -f drive.rom -a0"}},
    {"PDCPYBK", {"-PDCpyBk -Start -PhysDrv[252:0,252:6] -a0", "-PDCpyBk -Stop -PhysDrv[252:0] -a0"}},
    {"PDINSTANTSECUREERASE", {"-PDInstantSecureErase -PhysDrv[252:6] -Force -a0"}},
    {"CREATESECURITYKEY", {"-CreateSecurityKey -SecurityKey Secret123! -Passphrase Phrase123! -KeyID key1 -a0"}},
    {"CHANGESECURITYKEY",
     {"-ChangeSecurityKey -OldSecurityKey Secret123! -SecurityKey Secret456! -Passphrase Phrase123! -KeyID key2 "
      "-a0"}},
    {"DESTROYSECURITYKEY", {"-DestroySecurityKey -Force -a0"}},
    {"GETKEYID", {"-GetKeyID -PhysDrv[252:0] -a0"}},
    {"SETKEYID", {"-SetKeyID -KeyID key1 -a0"}},
    {"VERIFYSECURITYKEY", {"-VerifySecurityKey -SecurityKey Secret123! -a0"}},
    {"V", {"-v"}},
    {"HELP", {"-help"}},
    {"ADPFWFLASH", {"-AdpFwFlash -f fw.rom -ResetNow -NoSigChk -NoVerChk -FWTYPE 1 -a0"}},
    {"ADPALILOG", {"-AdpAlILog -a0"}},
    {"DIRECTPDMAPPING", {"-DirectPdMapping -Enbl -a0"}},
    {"GETPRESERVEDCACHELIST", {"-GetPreservedCacheList -a0"}},
    {"DISCARDPRESERVEDCACHE", {"-DiscardPreservedCache -L0 -force -a0"}},
    {"PHYERRORCOUNTERS", {"-PhyErrorCounters -a0"}},
    {"LDMAKESECURE", {"-LDMakeSecure -L0 -a0"}},
    {"VERSION", {"-Version -Cli -a0"}},
    {"ADPDOWNGRADE", {"-AdpDowngrade -a0"}},
    {"SHOWSUMMARY", {"-ShowSummary -f summary.txt -a0"}},
    {"ADPGETPCIINFO", {"-AdpGetPciInfo -a0"}},
    {"LDVIEWMIRROR", {"-LDViewMirror -L0 -a0"}},
    {"LDJOINMIRROR", {"-LDJoinMirror -DataSrc 0 -force -L0 -a0"}},
    {"LDSETPOWERPOLICY", {"-LDSetPowerPolicy -Default -L0 -a0"}},
    {"SECUREERASE",
     {"-SecureErase Start Normal ErasePattern 01001101 ErasePattern 10110010 DeleteVd -PhysDrv [252:6] -Force -a0"}},
    {"GETBBTENTRIES", {"-GetBbtEntries -L0 -a0"}},
    {"QUICKTIER", {"-Quicktier -assign -L0 -a0"}},
    {"PERFMON", {"-Perfmon -start -interval 10 -a0"}},
    {"DPMSTAT", {"-DpmStat -Dsply lct -physdrv[252:0] -a0", "-DpmStat -Clear lct -a0"}},
};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A line of the page with its roff escapes written out.
std::string unroff(const std::string& line) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '-' || line[i + 1] == 'e')) {
            out += line[i + 1] == '-' ? '-' : '\\';
            ++i;
        } else {
            out += line[i];
        }
    }
    return out;
}

std::vector<std::string> pageLines() {
    std::istringstream in(readFile(std::string(BREVANT_BUILD_DIR) + "/doc/brevant.8"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct PageEntry {
    std::string word;  // the heading, the word -h takes
    bool helpOnly = false;
};

// The entries of COMMAND HELP, with the page's help-only marks.
std::vector<PageEntry> pageEntries() {
    const std::vector<std::string> lines = pageLines();
    std::vector<PageEntry> entries;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].compare(0, 4, ".SS ") != 0) continue;
        PageEntry e;
        e.word = unroff(lines[i].substr(4));
        e.helpOnly = i + 1 < lines.size() && lines[i + 1].compare(0, 10, "(help only") == 0;
        entries.push_back(e);
    }
    return entries;
}

// The help entries as the program prints them (the help golden file, which
// the help text tests hold to the program), by help word.
std::map<std::string, std::string> helpTexts() {
    // Records: "@@@ WORD LENGTH\n", LENGTH bytes of text, "\n".
    const std::string data = readFile(std::string(BREVANT_HELP_DATA_DIR) + "/entries-brevant.txt");
    std::map<std::string, std::string> texts;
    std::size_t pos = 0;
    while (pos < data.size()) {
        const std::size_t eol = data.find('\n', pos);
        std::istringstream head(data.substr(pos, eol - pos));
        std::string mark, word;
        std::size_t length = 0;
        head >> mark >> word >> length;
        if (mark != "@@@" || eol == std::string::npos) break;
        texts[word] = data.substr(eol + 1, length);
        pos = eol + 1 + length + 1;
    }
    return texts;
}

// The forms an entry writes: each starts at a line "Syntax: Brevant ..." or
// "Brevant ...", and goes on over the lines after it up to a blank line.
std::vector<std::string> writtenForms(const std::string& text) {
    std::vector<std::string> forms;
    bool inForm = false;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const bool start = line.compare(0, 16, "Syntax: Brevant ") == 0 || line.compare(0, 8, "Brevant ") == 0;
        if (start) {
            forms.push_back(line.substr(line.find("Brevant ") + 8));
        } else if (inForm && line.find_first_not_of(" \t\r") != std::string::npos) {
            forms.back() += " " + line;
        }
        inForm = start || (inForm && line.find_first_not_of(" \t\r") != std::string::npos);
    }
    return forms;
}

// The options of a filled form ("-PhysDrv[252:6]", "-a0", "-sz10000") as
// the words of its written form ("physdrv", "a", "sz") that are not
// in the written form; empty when all are.
std::string optionsNotWritten(const std::string& filled, std::string written) {
    for (char& c : written)
        if (static_cast<unsigned char>(c) == 0x96) c = '-';  // the help's dash
    written = lower(written);
    std::string missing;
    for (const std::string& word : clitest::splitArgs(filled)) {
        if (word.size() < 2 || word[0] != '-' || !std::isalpha(static_cast<unsigned char>(word[1]))) continue;
        std::string option = lower(word.substr(1, word.find('[') - 1));
        while (std::isdigit(static_cast<unsigned char>(option.back()))) option.pop_back();
        if (written.find(option) == std::string::npos) missing += " " + word;
    }
    return missing;
}

// The entries are run in a few shards, so that the runs (one a form) spread
// over the test jobs; shard i takes every kShards-th entry from the i-th.
constexpr std::size_t kShards = 4;

class ManualForms : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ManualForms, EveryHelpFormIsTakenOrItsEntryMarkedHelpOnly) {
    const std::map<std::string, std::string> texts = helpTexts();
    const std::vector<PageEntry> entries = pageEntries();
    ASSERT_GT(entries.size(), 100u);
    int run = 0;
    for (std::size_t e = GetParam(); e < entries.size(); e += kShards) {
        const PageEntry& entry = entries[e];
        SCOPED_TRACE(entry.word);
        if (entry.helpOnly) continue;
        const std::string word = upper(entry.word);
        const auto text = texts.find(word);
        ASSERT_NE(text, texts.end());
        const std::vector<std::string> written = writtenForms(text->second);
        ASSERT_FALSE(written.empty()) << text->second;
        const auto filled = kFilledForms.find(word);
        ASSERT_NE(filled, kFilledForms.end()) << "no filled form for " << written[0];
        ASSERT_EQ(filled->second.size(), written.size()) << "one filled form for each of\n" << text->second;
        clitest::CliRun cli;  // the built-in machine, for the forms of this entry
        for (std::size_t i = 0; i < written.size(); ++i) {
            const std::string& form = filled->second[i];
            SCOPED_TRACE(form);
            EXPECT_EQ(optionsNotWritten(form, written[i]), "") << "options the form does not write: " << written[i];
            const clitest::Result r = cli.run(clitest::splitArgs(form));
            EXPECT_NE(r.out.find("\nExit Code: 0x"), std::string::npos) << "the run did not end\n" << r.out << r.err;
            EXPECT_EQ(r.out.find("Invalid input at or near token"), std::string::npos) << r.out;
            EXPECT_EQ(r.out.find("Failed to parse command"), std::string::npos) << r.out;
            ++run;
        }
    }
    EXPECT_GT(run, 20);
}

INSTANTIATE_TEST_SUITE_P(Shards, ManualForms, ::testing::Range(std::size_t(0), kShards));

// Every row of the table fills the forms of an entry of the page.
TEST(ManualFormsTable, EveryRowIsAnEntryOfThePage) {
    std::map<std::string, bool> onPage;
    for (const PageEntry& entry : pageEntries()) onPage[upper(entry.word)] = true;
    ASSERT_GT(onPage.size(), 100u);
    for (const auto& row : kFilledForms)
        EXPECT_TRUE(onPage.count(row.first)) << row.first << " is no entry of the page";
}

struct Example {
    std::string command;  // after "brevant "
    std::string machine;  // the example machine's file, or "" for the built-in machine
    int exit = -1;
};

// The lines of EXAMPLES: ".B brevant ...", then the sentence that names the
// machine and the exit status.
std::vector<Example> pageExamples() {
    const std::vector<std::string> lines = pageLines();
    const std::regex said(
        "on (the built-in machine|any machine|the example machine ([a-z-]+\\.json)) it exits with "
        "([0-9]+)\\.$");
    std::vector<Example> examples;
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].compare(0, 4, ".SH ") == 0) inSection = lines[i] == ".SH EXAMPLES";
        if (!inSection || lines[i].compare(0, 11, ".B brevant ") != 0) continue;
        Example x;
        x.command = unroff(lines[i].substr(11));
        std::smatch m;
        const std::string sentence = i + 1 < lines.size() ? unroff(lines[i + 1]) : "";
        if (std::regex_search(sentence, m, said)) {
            x.machine = m[2];
            x.exit = std::stoi(m[3]);
        }
        examples.push_back(x);
    }
    return examples;
}

TEST(ManualExamples, EveryExampleEndsOnItsMachineWithTheExitItGives) {
    const std::vector<Example> examples = pageExamples();
    ASSERT_GE(examples.size(), 5u);
    for (const Example& x : examples) {
        SCOPED_TRACE(x.command);
        ASSERT_GE(x.exit, 0) << "the sentence after the example names no machine and exit status";
        clitest::CliRun cli;
        if (!x.machine.empty()) cli.writeState(readFile(std::string(BREVANT_MACHINES_DIR) + "/" + x.machine));
        const clitest::Result r = cli.run(clitest::splitArgs(x.command));
        EXPECT_EQ(r.exitCode, x.exit) << r.out;
        EXPECT_NE(r.out.find(clitest::exitLine(x.exit)), std::string::npos) << r.out;
    }
}

}  // namespace
