// The logical-drive selection walk in-process, over the spanned fixture
// (logical drives 4, 1, 0 and 2 in that order in the configuration): which
// drives it visits in which order with either lookup, that the walk ends
// with the first failure's outcome whatever the drives after it answer, and
// that a processor can stop it.
#include <gtest/gtest.h>

#include <vector>

#include "CliHarness.h"
#include "CpController.h"
#include "LdListCliSupport.h"
#include "LdParsedObject.h"
#include "LdSelectionCp.h"
#include "RaidManager.h"
#include "ScreenCapture.h"
#include "TdxSimAttach.h"
#include "TokenIds.h"
#include "VdId.h"
#include "VirtualDisk.h"

namespace {

// Records the drives it is given; each drive's outcome is its number plus
// 100, and the drive stopAt ends the walk.
class RecordingCp : public LdSelectionCp {
public:
    explicit RecordingCp(Lookup lookup) : LdSelectionCp(lookup) {}
    int process(CpController*, ParsedObject*) override { return 0; }
    int walk(CpController* cp, const LdParsedObject& selection) { return walkLdSelection(cp, 0, selection); }

    std::vector<int> visited;
    int stopAt = -1;

    static Lookup list() { return kListLookup; }
    static Lookup id() { return kIdLookup; }

protected:
    int processLd(int, VirtualDisk* vd, bool* stop) override {
        const int number = dynamic_cast<VdId*>(vd->getId())->getDisplayId();
        visited.push_back(number);
        if (number == stopAt) *stop = true;
        return number + 100;
    }
};

LdParsedObject selectionOf(const std::vector<unsigned char>& numbers) {
    ArrayList<unsigned char> list(4);
    for (unsigned char n : numbers) list.add(n);
    return LdParsedObject(TOKEN_LDINFO, &list, 0);
}

struct Walk {
    const char* name;
    std::vector<unsigned char> selection;
    int stopAt;
    std::vector<int> visited;
    int result;
};

TEST(LdSelectionWalk, VisitsAndResultsWithBothLookups) {
    const unsigned char all = LdParsedObject::kAllLds;
    const std::vector<Walk> cases = {
        // Every outcome is a failure (number + 100): the first one visited
        // is the walk's.
        {"all in ascending number", {all}, -1, {0, 1, 2, 4}, 100},
        {"typed order", {4, 1}, -1, {4, 1}, 104},
        {"repeats", {1, 1}, -1, {1, 1}, 101},
        {"missing number last", {0, 7}, -1, {0}, 100},
        {"missing number first", {7, 0}, -1, {0}, -1},
        {"64 after the first entry is a number", {0, all}, -1, {0}, 100},
        {"stop", {all}, 1, {0, 1}, 100},
    };
    clitest::CliRun run;
    run.writeState(ldlisttest::fixture("spanned"));
    TdxSimAttach sim(run);
    ASSERT_EQ(sim.count(), 1u);
    RaidManager* rm = RaidManager::getInstance(sim.controller(0));
    ASSERT_NE(rm, nullptr);
    ASSERT_EQ(rm->initialize(), 0);
    CpController cp(sim.controller(0), nullptr);
    for (auto lookup : {RecordingCp::list(), RecordingCp::id()}) {
        for (const Walk& c : cases) {
            ScreenCapture capture;
            RecordingCp walker(lookup);
            walker.stopAt = c.stopAt;
            EXPECT_EQ(walker.walk(&cp, selectionOf(c.selection)), c.result) << c.name;
            EXPECT_EQ(walker.visited, c.visited) << c.name;
        }
    }
}

}  // namespace
