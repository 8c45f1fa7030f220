// Values the help writes with a dash ("{RebuildRate -val}", "-AdpSetProp
// -CopyBackDsbl -val", "-phyM -speed"): the dash is part of the syntax and
// the number is the value, so "-AdpSetProp RebuildRate -60" sets 60. The
// lines are made from the program's own help: every form of the general
// help and of every help entry that writes such a value, run as written,
// does what the same line without the dashes does and reads back the same.
// Where the help writes no dash a sign still changes the meaning and is
// refused; "-0" is zero everywhere.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CliHarness.h"

namespace {

using clitest::acceptedLine;
using clitest::exitLine;

// The built-in machine with every capability the setters test: emergency
// spares, PI, performance tuning and SSD patrol read, power savings on
// logical drives and the drives' power states.
nlohmann::json capableMachine() {
    nlohmann::json machine = clitest::builtInMachine();
    nlohmann::json& c = machine["controllers"][0];
    c["extraAdapterOperations2"] = (1u << 0) | (1u << 8) | (1u << 13) | (1u << 14);
    c["extraLdOperations"] = 1u << 12;
    c["extraPdOperations"] = 1u << 8;
    return machine;
}

struct Form {
    std::string dashed;    // the line as the help writes it
    std::string plain;     // the same line without the dashes before the values
    std::string readBack;  // the line that shows the value ("" for none)
    std::string dashes;    // what the scanner echoes of the dropped dashes
};

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The value a placeholder stands for: one every setter takes.
std::string valueFor(const std::string& option, const std::string& placeholder) {
    if (placeholder == "speed") return "4";
    if (upper(option) == "SPINDOWNTIME") return "30";
    return placeholder.back() == '%' ? "30%" : "1";
}

// The help texts: the general listing, and the entry of every command word
// it names and of the one entry it does not name that writes such a value.
std::vector<std::string> helpLines() {
    clitest::CliRun run;
    std::string text = run.run({"-h"}).out;
    std::set<std::string> words = {"AdpInfoCompare"};
    const std::regex command("(?:^|\\n)(?:Syntax: )?Brevant -(\\w+)");
    for (std::sregex_iterator m(text.begin(), text.end(), command), end; m != end; ++m) words.insert((*m)[1]);
    std::string all = text;
    for (const std::string& w : words) all += run.run({"-h", w}).out;
    std::vector<std::string> lines;
    std::istringstream in(all);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every form of a dashed value in the help: a brace group ("{RebuildRate
// -val}", "{PerfMode -val -MaxFlushLines -val ...}", each alternative of
// "{-checkFw <string> | -checkBatt -val}" on its own) or a whole command line
// ("-AdpSetProp -CopyBackDsbl -val -aN", "-PhySetLinkSpeed -phyM -speed").
std::vector<Form> helpForms() {
    const std::regex head("^(?:Syntax: )?Brevant (-\\w+)");
    // (The "-hex" of -checkID is a text, which the scanner keeps whole.)
    const std::regex pair("(-?\\w+) -(val%?|Val%?|speed)(?!\\w)");
    const std::regex group("\\{([^{}]*)\\}");
    std::vector<Form> forms;
    std::set<std::string> seen;
    std::string command;
    auto add = [&](const std::string& words) {
        Form f;
        std::string dashed = command;
        std::string plain = command;
        std::string option;
        for (std::sregex_iterator m(words.begin(), words.end(), pair), end; m != end; ++m) {
            std::string name = (*m)[1];
            if (name == "-phyM") name = "-phy0";
            if (option.empty()) option = name[0] == '-' ? name.substr(1) : name;
            const std::string value = valueFor(name[0] == '-' ? name.substr(1) : name, (*m)[2]);
            dashed += " " + name + " -" + value;
            plain += " " + name + " " + value;
            f.dashes += "-";
        }
        if (f.dashes.empty()) return;
        dashed += " -a0";
        plain += " -a0";
        if (!seen.insert(upper(dashed)).second) return;
        f.dashed = dashed;
        f.plain = plain;
        if (command == "-AdpSetProp") f.readBack = "-AdpGetProp " + option + " -a0";
        if (command == "-PhySetLinkSpeed") f.readBack = "-PhyInfo -phy0 -a0";
        forms.push_back(f);
    };
    for (std::string line : helpLines()) {
        // The help writes an en dash before some options.
        for (char& c : line) {
            if (static_cast<unsigned char>(c) == 0x96) c = '-';
        }
        std::smatch m;
        if (std::regex_search(line, m, head)) command = m[1];
        if (command.empty()) continue;
        bool grouped = false;
        for (std::sregex_iterator g(line.begin(), line.end(), group), end; g != end; ++g) {
            grouped = true;
            std::istringstream alternatives((*g)[1].str());
            for (std::string alternative; std::getline(alternatives, alternative, '|');) add(alternative);
        }
        if (!grouped && std::regex_search(line, head)) add(std::regex_replace(line, head, ""));
    }
    return forms;
}

TEST(DashedValues, EveryHelpFormIsTakenAsWrittenAndReadsBack) {
    const std::vector<Form> forms = helpForms();
    std::set<std::string> lines;
    for (const Form& f : forms) lines.insert(f.dashed);
    // The help's forms are all found: the property setters of both
    // listings, the performance tuners and the link speed among them.
    EXPECT_GE(forms.size(), 50u);
    EXPECT_EQ(lines.count("-AdpSetProp CopyBackDsbl -1 -a0"), 1u);
    EXPECT_EQ(lines.count("-AdpSetProp -CopyBackDsbl -1 -a0"), 1u);
    EXPECT_EQ(lines.count("-AdpSetProp RebuildRate -1 -a0"), 1u);
    EXPECT_EQ(lines.count("-AdpSetProp -EnableJBOD -1 -a0"), 1u);
    EXPECT_EQ(lines.count("-AdpSetProp DefaultSnapshotSpace -30% -a0"), 1u);
    EXPECT_EQ(lines.count("-AdpSetProp PerfMode -1 -MaxFlushLines -1 -NumIOsToOrder -1 -a0"), 1u);
    EXPECT_EQ(lines.count("-PhySetLinkSpeed -phy0 -4 -a0"), 1u);
    for (const Form& f : forms) {
        SCOPED_TRACE(f.dashed);
        clitest::CliRun dashed;
        clitest::CliRun plain;
        dashed.writeState(capableMachine());
        plain.writeState(capableMachine());
        const clitest::Result d = dashed.run(clitest::splitArgs(f.dashed));
        const clitest::Result p = plain.run(clitest::splitArgs(f.plain));
        EXPECT_EQ(p.out.find("Invalid value"), std::string::npos) << p.out;
        EXPECT_EQ(p.out.find("Failed to parse"), std::string::npos) << p.out;
        EXPECT_EQ(d.out, f.dashes + p.out);
        EXPECT_EQ(d.exitCode, p.exitCode);
        EXPECT_EQ(dashed.state(), plain.state());
        if (!f.readBack.empty()) {
            EXPECT_EQ(dashed.run(clitest::splitArgs(f.readBack)).out, plain.run(clitest::splitArgs(f.readBack)).out);
        }
    }
}

struct Row {
    const char* line;
    int exit;
    const char* out;       // what follows the echoed dashes and the accepted line
    const char* readBack;  // a line to run afterwards ("" for none)
    const char* shown;     // a line its output holds
};

const Row kRows[] = {
    {"-AdpSetProp -CopyBackDsbl -1 -a0", 0, "Adapter 0: Set CopyBack to Disable success.\n",
     "-AdpGetProp CopyBackDsbl -a0", "Adapter 0: Copyback: Disabled\n"},
    {"-AdpSetProp RebuildRate -60 -a0", 0, "Adapter 0: Set rebuild rate to 60% success.\n",
     "-AdpGetProp RebuildRate -a0", "Adapter 0: Rebuild Rate = 60%\n"},
    {"-AdpSetProp -EnableJBOD -1 -a0", 0, "Adapter 0: Set JBOD to Enable success.\n", "-AdpGetProp EnableJBOD -a0",
     "Adapter 0: JBOD: Enabled\n"},
    {"-PhySetLinkSpeed -phy0 -4 -a0", 0, "", "-PhyInfo -phy0 -a0", "    Link Speed is : 6.0Gb/s  \n"},
    // "-0" is zero, with or without a dash in the help.
    {"-AdpSetProp -EnableJBOD -0 -a0", 0, "Adapter 0: Set JBOD to Disable success.\n", "-AdpGetProp EnableJBOD -a0",
     "Adapter 0: JBOD: Disabled\n"},
    {"-AdpPR -SetDelay -0 -a0", 0, "Adapter 0: Patrol Read Execution Delay is set to Immediate.\n", "", ""},
    // Where the help writes no dash, a sign is refused.
    {"-AdpPR -SetDelay -1 -a0", 1,
     "Invalid value -1 for -SetDelay! Negative values are not allowed.\n"
     "Failed to parse command. Use -h option for usage.\n",
     "", ""},
    {"-AdpSetProp -DisableLdPS -interval -2 -time 3 -a0", 1,
     "Invalid value -2 for -interval! Negative values are not allowed.\n"
     "Failed to parse command. Use -h option for usage.\n",
     "", ""},
    {"-PhySetLinkSpeed -phy -1 4 -a0", 1,
     "Invalid value -1 for -phy! Negative values are not allowed.\n"
     "Failed to parse command. Use -h option for usage.\n",
     "", ""},
};

TEST(DashedValues, TheIssuedFormsSetTheirValueAndSignsElsewhereAreRefused) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.line);
        clitest::CliRun run;
        const std::string before = run.state().dump();
        const clitest::Result r = run.run(clitest::splitArgs(row.line));
        EXPECT_EQ(r.out, "-" + acceptedLine() + row.out + exitLine(row.exit));
        EXPECT_EQ(r.exitCode, row.exit);
        if (row.exit != 0) {
            EXPECT_EQ(run.state().dump(), before);
        }
        if (*row.readBack != '\0') {
            EXPECT_NE(run.run(clitest::splitArgs(row.readBack)).out.find(row.shown), std::string::npos);
        }
    }
}

}  // namespace
