// -CfgSave and -CfgRestore end to end: the configuration and the controller
// properties saved, the configuration cleared, and the file written back
// gives the same configuration display, logical drives and their drives as
// before the clear (the drives' sequence numbers aside, which every change
// moves on), and the properties as saved. A file that is missing,
// damaged, cut short, of another kind, not a regular file or reached
// through a link is refused with nothing written; a save that cannot write
// its file leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "ForeignFixtures.h"

namespace {

using namespace foreigntest;

const std::vector<std::string> kViews = {"-CfgDsply -a0", "-LDInfo -LALL -a0", "-LdPdInfo -a0",
                                         "-AdpGetProp RebuildRate -a0"};

// A drive's sequence number moves on with every change of its state (the
// clear and the restore are two), so the views are compared without it.
std::string withoutSeqNums(const std::string& out) {
    std::istringstream in(out);
    std::string kept;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Sequence Number:", 0) != 0) kept += line + "\n";
    return kept;
}

std::vector<std::string> views(clitest::CliRun& run) {
    std::vector<std::string> out;
    for (const std::string& v : kViews) {
        const clitest::Result r = run.run(split(v));
        EXPECT_EQ(r.exitCode, 0) << v;
        out.push_back(r.out);
    }
    return out;
}

TEST(CfgSaveRestoreCli, RestoreGivesBackWhatWasSaved) {
    clitest::CliRun run;
    run.writeState(builtIn());
    const std::vector<std::string> before = views(run);
    expectSteps(run, {
                         {"-CfgSave -f saved.cfg -a0", "save", 0},
                         {"-AdpSetProp RebuildRate 55 -a0", "setprop_rebuild", 0},
                         {"-CfgClr -a0", "clr", 0},
                         {"-CfgDsply -a0", "cleared_dsply", 0},
                         {"-AdpCfgRestore -f saved.cfg -a0", "restore", 0},
                     });
    const std::vector<std::string> after = views(run);
    for (std::size_t i = 0; i < kViews.size(); ++i) {
        EXPECT_EQ(withoutSeqNums(after[i]), withoutSeqNums(before[i])) << kViews[i];
        golden().expect(after[i], "restored_" + std::to_string(i) + ".txt");
    }
    // The same file a second time, on the controller as it restored it:
    // the configuration is what the file holds, and nothing changes.
    expectSteps(run, {{"-CfgRestore -f saved.cfg -a0", "restore_again", 0}});
    const std::vector<std::string> again = views(run);
    for (std::size_t i = 0; i < kViews.size(); ++i) EXPECT_EQ(again[i], after[i]) << kViews[i];
}

TEST(CfgSaveRestoreCli, BadFilesAreRefusedWithNothingWritten) {
    clitest::CliRun seed;
    seed.writeState(builtIn());
    ASSERT_EQ(seed.run(split("-AdpCfgSave -f saved.cfg -a0")).exitCode, 0);
    const std::string good = seed.readFile("saved.cfg");
    ASSERT_GT(good.size(), 200u);
    std::string damaged = good;
    damaged[100] = static_cast<char>(damaged[100] ^ 0x5A);
    // The controller properties at the file's end, changed: the header's
    // check of them no longer holds.
    std::string propsDamaged = good;
    propsDamaged[good.size() - 10] = static_cast<char>(propsDamaged[good.size() - 10] ^ 0x5A);
    // The same damage with one bit of the header's "PROP" tag flipped: not
    // a file from before the properties' check, a damaged one.
    std::string tagDamaged = propsDamaged;
    ASSERT_EQ(tagDamaged.substr(56, 4), "PROP");
    tagDamaged[57] = static_cast<char>(tagDamaged[57] ^ 0x01);

    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"damaged", damaged},
        {"props-damaged", propsDamaged},
        {"prop-tag-damaged", tagDamaged},
        {"truncated", good.substr(0, good.size() - 7)},
        {"empty", ""},
        {"foreign", "RebuildRate = 30\nPatrolReadRate = 30\n"},
        {"missing", ""},
        {"directory", ""},
        {"link", ""},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        clitest::CliRun run;
        run.writeState(builtIn());
        ASSERT_EQ(run.run(split("-CfgClr -a0")).exitCode, 0);
        const std::string name(f.name);
        if (name == "directory") {
            ASSERT_EQ(::mkdir(run.path(name).c_str(), 0700), 0);
        } else if (name == "link") {
            run.writeFile("real.cfg", good);
            ASSERT_EQ(::symlink(run.path("real.cfg").c_str(), run.path(name).c_str()), 0);
        } else if (name != "missing") {
            run.writeFile(name, f.bytes);
        }
        run.enableJournal();
        const nlohmann::json before = run.state()["controllers"];
        const clitest::Result r = run.run({"-CfgRestore", "-f", name, "-a0"});
        // Each says what of the file stood in the way.
        golden().expect(r.out, "restore_refused_" + name + ".txt");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(run.state()["controllers"], before) << "the state changed";
        for (const std::string& op : run.journalOpcodes())
            EXPECT_TRUE(op != "0x04020000" && op != "0x01020200") << "sent " << op;
    }
}

// A file saved before the header carried the properties' check (those 8
// header bytes zero) is restored as before, properties included.
TEST(CfgSaveRestoreCli, AFileWithoutThePropertiesCheckIsRestored) {
    clitest::CliRun run;
    run.writeState(builtIn());
    ASSERT_EQ(run.run(split("-AdpSetProp RebuildRate 55 -a0")).exitCode, 0);
    ASSERT_EQ(run.run(split("-CfgSave -f saved.cfg -a0")).exitCode, 0);
    std::string old = run.readFile("saved.cfg");
    ASSERT_EQ(old.substr(56, 4), "PROP");
    old.replace(56, 8, std::string(8, '\0'));
    // Its properties may then be anything: no check covers them.
    old[old.size() - 10] = static_cast<char>(old[old.size() - 10] ^ 0x5A);
    run.writeFile("old.cfg", old);
    ASSERT_EQ(run.run(split("-AdpSetProp RebuildRate 30 -a0")).exitCode, 0);
    ASSERT_EQ(run.run(split("-CfgClr -a0")).exitCode, 0);
    const clitest::Result r = run.run(split("-CfgRestore -f old.cfg -a0"));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(run.run(split("-AdpGetProp RebuildRate -a0")).out.find("55"), std::string::npos);
}

// The configuration is back when only the controller properties cannot be
// written after it: the run says so (a retry would add it twice) and ends
// with the write's status.
TEST(CfgSaveRestoreCli, APropertiesWriteThatFailsAfterTheRestoreSaysTheConfigurationIsBack) {
    clitest::CliRun run;
    run.writeState(builtIn());
    ASSERT_EQ(run.run(split("-CfgSave -f saved.cfg -a0")).exitCode, 0);
    const nlohmann::json saved = run.state()["controllers"][0];
    ASSERT_EQ(run.run(split("-CfgClr -a0")).exitCode, 0);
    run.injectStatus("0x01020200", 50);
    const clitest::Result r = run.run(split("-CfgRestore -f saved.cfg -a0"));
#if defined(BREVANT_SOLARIS)
    const std::string description;
#else
    const std::string description =
        "\nFW error description: \n The specified device is in a state that doesn't support the requested "
        "command.  \n";
#endif
    EXPECT_EQ(r.out, clitest::acceptedLine() +
                         "\nAdapter 0: The configuration was restored; only setting the controller properties it "
                         "was saved with failed\n" +
                         description + clitest::exitLine(50));
    EXPECT_EQ(r.exitCode, 50);
    const nlohmann::json after = run.state()["controllers"][0];
    EXPECT_EQ(after["logicalDrives"].size(), saved["logicalDrives"].size());
    EXPECT_EQ(after["arrays"].size(), saved["arrays"].size());
    EXPECT_EQ(after["spares"].size(), saved["spares"].size());
}

// The file is read through the same guard as a firmware image: replaced by
// another valid file while the restore runs, it is not restored and
// nothing is written.
TEST(CfgSaveRestoreCli, AFileReplacedDuringTheRestoreIsNotRestored) {
    clitest::CliRun run;
    run.writeState(builtIn());
    ASSERT_EQ(run.run(split("-CfgSave -f saved.cfg -a0")).exitCode, 0);
    ASSERT_EQ(run.run(split("-AdpSetProp RebuildRate 55 -a0")).exitCode, 0);
    ASSERT_EQ(run.run(split("-CfgSave -f other.cfg -a0")).exitCode, 0);
    ASSERT_EQ(run.run(split("-CfgClr -a0")).exitCode, 0);
    // The last command before the configuration is sent comes after the
    // file was read: the other file is moved in its place then.
    run.enableJournal();
    nlohmann::json clean = run.state();
    {
        clitest::CliRun probe;
        probe.writeState(clean);
        probe.writeFile("saved.cfg", run.readFile("saved.cfg"));
        ASSERT_EQ(probe.run(split("-CfgRestore -f saved.cfg -a0")).exitCode, 0);
        const std::vector<std::string> ops = probe.journalOpcodes();
        const auto add = std::find(ops.begin(), ops.end(), "0x04020000");
        ASSERT_TRUE(add != ops.begin() && add != ops.end());
        const std::string lastOp = *(add - 1);
        const auto call = static_cast<unsigned>(std::count(ops.begin(), add, lastOp));
        clean["faults"] = nlohmann::json::array(
            {{{"opcode", lastOp}, {"call", call}, {"run", {"/bin/mv", run.path("other.cfg"), run.path("saved.cfg")}}}});
    }
    run.writeState(clean);
    const nlohmann::json before = run.state()["controllers"];
    const clitest::Result r = run.run(split("-CfgRestore -f saved.cfg -a0"));
    golden().expect(r.out, "restore_refused.txt");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(run.fileExists("other.cfg")) << "the file was not replaced";
    EXPECT_EQ(run.state()["controllers"], before);
    for (const std::string& op : run.journalOpcodes())
        EXPECT_TRUE(op != "0x04020000" && op != "0x01020200") << "sent " << op;
}

TEST(CfgSaveRestoreCli, SaveThatCannotWriteLeavesNoFile) {
    clitest::CliRun run;
    run.writeState(builtIn());
    ASSERT_EQ(::mkdir(run.path("dir").c_str(), 0700), 0);
    run.writeFile("target.cfg", "keep");
    ASSERT_EQ(::symlink(run.path("target.cfg").c_str(), run.path("link.cfg").c_str()), 0);
    expectSteps(run, {
                         {"-CfgSave -f no/such/dir/saved.cfg -a0", "save_no_dir", 1},
                         {"-CfgSave -f dir -a0", "save_to_dir", 1},
                         {"-CfgSave -f link.cfg -a0", "save_to_link", 1},
                     });
    EXPECT_EQ(run.readFile("target.cfg"), "keep");
    EXPECT_FALSE(run.fileExists("no"));
}

// A name as long as a file name can be (up to 255 bytes) is saved like a
// short one: the temporary file beside it takes a shorter name.
TEST(CfgSaveRestoreCli, NamesUpToTheLongestAFileCanHaveAreSaved) {
    clitest::CliRun run;
    run.writeState(builtIn());
    ASSERT_EQ(run.run(split("-CfgSave -f short.cfg -a0")).exitCode, 0);
    const std::string saved = run.readFile("short.cfg");
    for (const std::size_t length : {247u, 248u, 250u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        const clitest::Result r = run.run({"-CfgSave", "-f", name, "-a0"});
        EXPECT_EQ(r.exitCode, 0) << r.out;
        ASSERT_TRUE(run.fileExists(name));
        EXPECT_EQ(run.readFile(name), saved);
    }
}

TEST(CfgSaveRestoreCli, RefusedLines) {
    clitest::CliRun run;
    run.writeState(builtIn());
    expectSteps(run, {
                         {"-CfgSave -f saved.cfg -aALL", "refused_save_all", 1},
                         {"-CfgSave -f saved.cfg -a0,1", "refused_save_list", 1},
                         {"-CfgRestore -a0 -f saved.cfg", "refused_restore_order", 1},
                         {"-CfgRestore -f -a0", "refused_restore_no_name", 1},
                     });
    EXPECT_FALSE(run.fileExists("saved.cfg"));
}

}  // namespace
