// Installing as an administrator would: the program and the simulated
// controller's library into a temporary DESTDIR (cmake --install), the
// installed program run with and without the library, and the Debian
// packages (cpack -G DEB) with what they hold.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"
#include "Keywords.h"
#include "LinuxTestSupport.h"
#include "TextFile.h"

namespace {

namespace fs = std::filesystem;

// Golden names start from tests/: the built-in machine's drive list is the
// drive tests' own.
const clitest::GoldenFile kGolden(BREVANT_TESTS_DIR);

const char kPrefix[] = "/usr/local";
const char kInstallDir[] = "/opt/Corvane/Brevant";  // where the program looks first

// Runs a tool of the build machine; its standard output.
std::string tool(const std::string& program, const std::vector<std::string>& args, const std::string& cwd = "/") {
    lt::ChildResult r = lt::runProgram(program, args, cwd);
    EXPECT_EQ(r.status, 0) << program << " " << (args.empty() ? "" : args[0]) << "\n" << r.out;
    return r.out;
}

// The regular files and links below `root`, relative to it, one a line,
// sorted.
std::string filesBelow(const std::string& root) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root))
        if (!e.is_directory() || e.is_symlink()) names.push_back(fs::relative(e.path(), root).string());
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& n : names) text += n + "\n";
    return text;
}

// A fresh DESTDIR holding the build installed for these components (every
// component the build installs without being asked when none is named).
class Installed {
public:
    explicit Installed(const std::vector<std::string>& components) : root_(lt::privateRoot()) {
        std::vector<std::string> args = {
            "-E",       "env",  "DESTDIR=" + root_.path(), BREVANT_CMAKE_COMMAND, "--install", BREVANT_BUILD_DIR,
            "--prefix", kPrefix};
        if (components.empty()) tool(BREVANT_CMAKE_COMMAND, args);
        for (const std::string& c : components) {
            std::vector<std::string> one = args;
            one.insert(one.end(), {"--component", c});
            tool(BREVANT_CMAKE_COMMAND, one);
        }
    }
    std::string files() const { return filesBelow(root_.path()); }
    std::string program() const { return root_.path() + kPrefix + "/bin/brevant"; }
    std::string libraryDir() const { return root_.path() + kInstallDir; }

private:
    lt::TempDir root_;
};

// The run paths the dynamic section of an ELF file names ("" when none).
std::string runPaths(const std::string& file) {
    std::istringstream in(tool(BREVANT_READELF, {"-d", file}));
    std::string line, paths;
    while (std::getline(in, line))
        if (line.find("(RUNPATH)") != std::string::npos || line.find("(RPATH)") != std::string::npos)
            paths += line.substr(line.find('[')) + "\n";
    return paths;
}

// The installed program tries the install directory first. When this
// machine has a controller-access library there, the runs below hide it
// under an empty directory in a mount namespace of their own (as root), so
// that they see only what was installed. False when it is there and cannot
// be hidden.
bool hideMachineLibrary() {
    struct stat st;
    if (::stat((std::string(kInstallDir) + "/libtarnlib.so").c_str(), &st) != 0) return true;
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", kInstallDir, "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV | MS_NOEXEC, "mode=0755") == 0;
}

struct Components {
    const char* name;
    std::vector<std::string> components;
    const char* golden;
};

void PrintTo(const Components& c, std::ostream* os) { *os << c.name; }

// The simulated library is installed only when its component is asked for.
const Components kComponents[] = {
    {"Everything", {}, "install/golden/files-program.txt"},
    {"Program", {"program"}, "install/golden/files-program.txt"},
    {"ProgramAndSimulator", {"program", "simulator"}, "install/golden/files-simulator.txt"},
};

class InstalledFiles : public ::testing::TestWithParam<Components> {};

TEST_P(InstalledFiles, AreTheLayoutsFiles) {
    Installed installed(GetParam().components);
    kGolden.expect(installed.files(), GetParam().golden);
}

INSTANTIATE_TEST_SUITE_P(Install, InstalledFiles, ::testing::ValuesIn(kComponents),
                         [](const ::testing::TestParamInfo<Components>& info) { return info.param.name; });

// The build tree's program finds the simulated library beside it through
// its run path; the installed one has none that could lead to it.
TEST(Install, ProgramHasNoRunPath) {
    EXPECT_EQ(runPaths(lt::binaryDir() + "/brevant"), "[$ORIGIN]\n");
    Installed installed({"program", "simulator"});
    EXPECT_EQ(runPaths(installed.program()), "");
}

struct ProgramRun {
    const char* name;
    bool simulator;  // installed, and on the loader's search path
    std::vector<std::string> args;
    const char* golden;
    int exitCode;
};

void PrintTo(const ProgramRun& r, std::ostream* os) { *os << r.name; }

// With the simulator, a fresh state file gives the built-in machine.
// Without it the program says what the loader could not find and sees no
// controller, as on a server without the controller-access library.
const ProgramRun kRuns[] = {
    {"SimulatorCount", true, {"-AdpCount"}, "install/golden/adpcount-simulator.txt", 1},
    {"SimulatorDrives", true, {"-PDList", "-a0"}, "drives/golden/pdlist-builtin.txt", 0},
    {"NoLibraryCount", false, {"-AdpCount"}, "install/golden/adpcount-no-library.txt", 0},
    {"NoLibraryDrives", false, {"-PDList", "-a0"}, "install/golden/pdlist-no-library.txt", 1},
};

class InstalledProgram : public ::testing::TestWithParam<ProgramRun> {};

TEST_P(InstalledProgram, Runs) {
    const ProgramRun& run = GetParam();
    static const bool hidden = hideMachineLibrary();
    if (!hidden)
        GTEST_SKIP() << "this machine has " << kInstallDir << "/libtarnlib.so, which the installed program would "
                     << "load first, and it cannot be hidden here (a mount namespace needs root); the installed "
                     << "files and run path are checked without it";
    Installed installed(run.simulator ? std::vector<std::string>{"program", "simulator"}
                                      : std::vector<std::string>{"program"});
    // An empty working directory (CliRun's own), and only the installed
    // library on the search path.
    if (run.simulator)
        ::setenv("LD_LIBRARY_PATH", installed.libraryDir().c_str(), 1);
    else
        ::unsetenv("LD_LIBRARY_PATH");
    clitest::CliRun cli;
    clitest::Result r = cli.runProgram(installed.program(), run.args);
    kGolden.expect(r.out, run.golden);
    EXPECT_EQ(r.exitCode, run.exitCode);
    EXPECT_EQ(cli.fileExists("state.json"), run.simulator);
}

INSTANTIATE_TEST_SUITE_P(Install, InstalledProgram, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<ProgramRun>& info) { return info.param.name; });

// The version the program reports: the word after "Ver" in its banner.
std::string reportedVersion() {
    clitest::CliRun cli;
    std::string out = cli.run({"-v"}).out;
    std::size_t at = out.find(" Ver ");
    if (at == std::string::npos) return "";
    at += 5;
    return out.substr(at, out.find(' ', at) - at);
}

bool isElf(const std::string& file) {
    return clitest::readText(file).compare(0, 4,
                                           "\x7f"
                                           "ELF") == 0;
}

// The section names of an ELF file.
std::string sections(const std::string& file) { return tool(BREVANT_READELF, {"-S", "-W", file}); }

// lintian's errors and warnings about a package ("E: ..." and "W: ..."
// lines), "" when there are none.
std::string lintianErrors(const std::string& package) {
    lt::ChildResult r = lt::runProgram("/usr/bin/lintian", {"--allow-root", package}, "/");
    std::istringstream in(r.out);
    std::string line, errors;
    while (std::getline(in, line))
        if (line.compare(0, 3, "E: ") == 0 || line.compare(0, 3, "W: ") == 0) errors += line + "\n";
    // lintian exits non-zero only for errors (and its own failures).
    if (errors.empty() && r.status != 0) errors = "lintian failed:\n" + r.out;
    return errors;
}

std::string field(const std::string& package, const char* name) {
    std::string value = tool("/usr/bin/dpkg-deb", {"--field", package, name});
    if (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
}

// The files of a package (not its directories), as installed, one a line.
std::string packageFiles(const std::string& package) {
    std::istringstream in(tool("/usr/bin/dpkg-deb", {"--contents", package}));
    std::string line, files;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == 'd') continue;
        std::size_t path = line.find(" ./");
        if (path != std::string::npos) files += line.substr(path + 2) + "\n";
    }
    return files;
}

// One package per component, with the version the program reports,
// holding the files the README names, made reproducibly.
TEST(Install, DebianPackages) {
    const std::string version = reportedVersion();
    ASSERT_FALSE(version.empty());
    std::string arch = tool("/usr/bin/dpkg", {"--print-architecture"});
    arch.erase(arch.find_last_not_of('\n') + 1);
    lt::TempDir out(lt::privateRoot());
    tool(BREVANT_CPACK_COMMAND,
         {"--config", std::string(BREVANT_BUILD_DIR) + "/CPackConfig.cmake", "-G", "DEB", "-B", out.path()},
         out.path());
    const std::string readme = clitest::readText(std::string(BREVANT_SOURCE_DIR) + "/README.md");
    struct Package {
        const char* name;
        const char* golden;
        std::string depends;  // part of its Depends field
    };
    const Package packages[] = {
        {"brevant", "install/golden/package-brevant.txt", "libc6"},
        {"brevant-simulator", "install/golden/package-brevant-simulator.txt", "brevant (= " + version + ")"},
    };
    std::vector<std::string> expected;
    for (const Package& p : packages) {
        SCOPED_TRACE(p.name);
        expected.push_back(std::string(p.name) + "_" + version + "_" + arch + ".deb");
        const std::string file = out.file(expected.back());
        ASSERT_TRUE(fs::exists(file));
        EXPECT_EQ(field(file, "Package"), p.name);
        EXPECT_EQ(field(file, "Version"), version);
        EXPECT_NE(field(file, "Depends").find(p.depends), std::string::npos);
        const std::string files = packageFiles(file);
        kGolden.expect(files, p.golden);
        // Every file is named in the README and, like the installed
        // program, every program or library has no run path.
        lt::TempDir unpacked(lt::privateRoot());
        tool("/usr/bin/dpkg-deb", {"--extract", file, unpacked.path()});
        std::istringstream names(files);
        for (std::string name; std::getline(names, name);) {
            EXPECT_NE(readme.find(name), std::string::npos) << name << " is not in the README";
            if (isElf(unpacked.path() + name)) {
                EXPECT_EQ(runPaths(unpacked.path() + name), "") << name;
            }
        }
        // No directory is empty; every program and library is stripped;
        // documentation of more than 4 kB is compressed, as Debian keeps it.
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(unpacked.path())) {
            if (e.is_directory()) {
                EXPECT_FALSE(fs::is_empty(e.path())) << e.path();
            }
            if (e.is_regular_file() && isElf(e.path().string())) {
                EXPECT_EQ(sections(e.path().string()).find(".symtab"), std::string::npos) << e.path();
            }
            const std::string name = fs::relative(e.path(), unpacked.path()).string();
            const std::string docs = "usr/share/doc/";
            if (e.is_regular_file() && name.compare(0, docs.size(), docs) == 0 && e.path().extension() != ".gz") {
                EXPECT_LE(e.file_size(), 4096u) << name << " is not compressed";
            }
        }
        // Every place of the installed layout that the machines' description
        // names is in the package.
        const std::string machines = unpacked.path() + "/usr/share/brevant/machines/README.md";
        if (fs::exists(machines)) {
            const std::string text = clitest::readText(machines);
            int named = 0;
            for (std::size_t at = text.find("/usr/"); at != std::string::npos; at = text.find("/usr/", at + 1)) {
                const std::string place = text.substr(at, text.find_first_of(" ,;)`\n", at) - at);
                EXPECT_TRUE(fs::exists(unpacked.path() + place)) << place << ", named in the machines' README.md";
                ++named;
            }
            EXPECT_GT(named, 0) << "the machines' README.md names no installed place";
        }
        // lintian, as a Debian administrator runs it, reports no error and
        // no warning.
        const std::string report = lintianErrors(file);
        EXPECT_EQ(report, "") << report;
    }
    std::vector<std::string> debs;
    for (const fs::directory_entry& e : fs::directory_iterator(out.path()))
        if (e.path().extension() == ".deb") debs.push_back(e.path().filename().string());
    std::sort(expected.begin(), expected.end());
    std::sort(debs.begin(), debs.end());
    EXPECT_EQ(debs, expected);

    // Packaged again after a rebuild left a newer file time, the packages
    // are the same bytes: every time in them is the last commit's.
    fs::last_write_time(lt::binaryDir() + "/brevant", fs::file_time_type::clock::now());
    lt::TempDir again(lt::privateRoot());
    tool(BREVANT_CPACK_COMMAND,
         {"--config", std::string(BREVANT_BUILD_DIR) + "/CPackConfig.cmake", "-G", "DEB", "-B", again.path()},
         again.path());
    for (const std::string& deb : expected)
        EXPECT_TRUE(clitest::readText(out.file(deb)) == clitest::readText(again.file(deb))) << deb << " differs";
}

// Runs of blanks, tabs and line ends as one blank, and the Windows-1252
// dash and quote of the help texts as the ASCII characters a manual page
// shows for them in the C locale.
std::string collapsed(const std::string& text) {
    std::string out;
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c == 0x96 ? '-' : c == 0x92 ? '\'' : ch;
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The help words the program knows, as its keyword list gives them: every
// row with help but the word of the general help.
std::vector<std::string> helpWords() {
    std::vector<std::string> words;
#define HELP_WORD(name, id, position, help, entry) \
    if (std::string(#help) != "None" && std::string(#help) != "General") words.push_back(#name);
    BREVANT_KEYWORDS(HELP_WORD, BREVANT_KEYWORD_NONE)
#undef HELP_WORD
    return words;
}

// The manual page the build made from the help texts, as `man -l` shows
// it, holds the help of every command word, as -h prints it.
TEST(Install, ManualPageShowsTheHelpOfEveryCommandWord) {
    const std::string page = std::string(BREVANT_BUILD_DIR) + "/doc/brevant.8";
    ASSERT_TRUE(fs::exists(page));
    const std::string shown = collapsed(
        tool("/usr/bin/env", {"LC_ALL=C", "MANWIDTH=250", "MAN_KEEP_FORMATTING=", "/usr/bin/man", "-l", page}));
    ASSERT_NE(shown.find("NAME brevant - manage Corvane SAS/SATA RAID controllers"), std::string::npos) << shown;
    const std::vector<std::string> words = helpWords();
    ASSERT_GT(words.size(), 100u);
    const std::string banner = "Brevant SAS RAID Management Tool";
    for (const std::string& word : words) {
        SCOPED_TRACE(word);
        clitest::CliRun cli;
        std::string help = cli.run({"-h", word}).out;
        // What follows the banner and the blank lines after it, up to the
        // exit line.
        std::size_t from = help.find(banner);
        ASSERT_NE(from, std::string::npos) << help;
        from = help.find('\n', from);
        const std::size_t to = help.rfind("\nExit Code:");
        const std::string text = collapsed(help.substr(from, to - from));
        if (text.empty()) continue;
        EXPECT_NE(shown.find(text), std::string::npos) << text;
    }
    // The general help too.
    clitest::CliRun cli;
    const std::string general = cli.run({"-h"}).out;
    const std::size_t from = general.find('\n', general.find(banner));
    EXPECT_NE(shown.find(collapsed(general.substr(from, general.rfind("\nExit Code:") - from))), std::string::npos);
}

// Every entry of the manual page is headed by a word `brevant -h` takes,
// and shows what it prints for that word.
TEST(Install, ManualPageHeadingsAreWordsTheHelpTakes) {
    std::istringstream page(clitest::readText(std::string(BREVANT_BUILD_DIR) + "/doc/brevant.8"));
    std::vector<std::string> headings;
    for (std::string line; std::getline(page, line);) {
        if (line.compare(0, 4, ".SS ") != 0) continue;
        std::string word;
        for (std::size_t i = 4; i < line.size(); ++i)
            if (line.compare(i, 2, "\\-") != 0) word += line[i];  // "\\-" loses its backslash
        headings.push_back(word);
    }
    ASSERT_GT(headings.size(), 100u);
    for (const std::string& word : headings) {
        SCOPED_TRACE(word);
        clitest::CliRun cli;
        const clitest::Result r = cli.run({"-h", word});
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_EQ(r.out.find("Invalid input"), std::string::npos) << r.out;
    }
    for (const char* internal : {"PDMakeSystem", "CfgSscdAdd", "PDSecureErase", "QTOH_AddVd"})
        EXPECT_EQ(std::find(headings.begin(), headings.end(), internal), headings.end()) << internal;
}

}  // namespace
