// The RAID levels, drives per span, spans, strip sizes and default policies
// a controller offers for new logical drives, from its controller
// information, manufacturing defaults and OEM code.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdapterDataTdx.h"
#include "ArrayList.h"
#include "CfgwFixtures.h"
#include "CliHarness.h"
#include "FwCommands.h"
#include "TdxJournal.h"
#include "TdxSimAttach.h"

namespace {

using Codes = std::vector<int>;

// Runs `check` on the adapter data of a controller whose state is the blank
// machine with these additions.
void withAdapter(const nlohmann::json& controllerFields, const std::function<void(AdapterDataTdx&)>& check,
                 const char* faultOpcode = nullptr) {
    clitest::CliRun run;
    nlohmann::json s = CfgwFixtures::blank().json();
    // update() is shallow: a given "ctrlInfo" or "mfcDefaults" replaces the blank machine's whole
    // object under that key instead of merging into it, so a case has to list each field it relies
    // on.
    s["controllers"][0].update(controllerFields);
    // The state has to be written before the simulator attaches, because attaching discovers the
    // controllers from it.
    run.writeState(s);
    TdxSimAttach sim(run);
    // A failed ASSERT returns from this function alone: `check` is then skipped, and the calling
    // test goes on with its next case.
    ASSERT_EQ(sim.count(), 1u);
    // Faults start once the controller is found (discovery may send the same
    // commands).
    if (faultOpcode != nullptr) {
        // 12 is an arbitrary non-zero status; UnreadableBlocksAreReported expects exactly this
        // number back from the getters.
        run.injectStatus(faultOpcode, 12);
    }
    // The adapter data is built anew per call and dies with it, so nothing it has read carries
    // over between cases, and `check` must not keep the reference.
    AdapterDataTdx data(sim.controller(0), nullptr);
    check(data);
}

// Takes ownership: the list is copied out in order and deleted, so the caller's pointer dangles
// afterwards until a getter sets it again. A null list gives the same empty result as an empty
// one. The index is cast to one byte, which limits this to lists of at most 256 entries.
Codes codesOf(ArrayList<U8>* list) {
    Codes out;
    for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i) {
        out.push_back(list->get(static_cast<unsigned char>(i)));
    }
    delete list;
    return out;
}

// Bits of the controller information's words.
constexpr unsigned kRaid0 = 1u << 0, kRaid1 = 1u << 1, kRaid5 = 1u << 2, kRaid6 = 1u << 4, kRaid1ERlq0 = 1u << 10;
// Belongs to "adapterOperations", a different word from the "raidLevels" bits above.
constexpr unsigned kSpanningAllowed = 1u << 8;

// Packs both limits into one word: the minimum in the low four bits, so it must stay below 16, and
// the maximum from bit 4 up. pds(3, 32) is 3 | 512 = 515.
unsigned pds(unsigned minimum, unsigned maximum) { return minimum | maximum << 4; }

// `fields` is a copy, so the cases can vary one key of a shared object without changing it for the
// others.
nlohmann::json with(nlohmann::json fields, const char* key, unsigned value) {
    fields[key] = value;
    return fields;
}

// Codes 32, 33 and 34 are RAID 10, 50 and 60. They appear when spanning is allowed and the
// matching plain level is present: RAID 1 and 5 with spanning give 1, 5, 32, 33. The level 1E bit
// in that case adds no code of its own. Having no level at all is a success with no codes, not an
// error.
TEST(CreateLimits, SupportedRaidLevels) {
    struct Case {
        const char* what;
        nlohmann::json info;
        Codes levels;
    } cases[] = {
        {"the built-in controller", nlohmann::json::object(), {0, 1, 5, 6, 32, 33, 34}},
        {"RAID 1 and 5 with spanning",
         {{"raidLevels", kRaid1 | kRaid5 | kRaid1ERlq0}, {"adapterOperations", kSpanningAllowed}},
         {1, 5, 32, 33}},
        {"every plain level without spanning",
         {{"raidLevels", kRaid0 | kRaid1 | kRaid5 | kRaid6}, {"adapterOperations", 0}},
         {0, 1, 5, 6}},
        {"nothing", {{"raidLevels", 0}}, {}},
    };
    for (const Case& c : cases) {
        withAdapter({{"ctrlInfo", c.info}}, [&](AdapterDataTdx& a) {
            ArrayList<U8>* list = nullptr;
            // On failure this leaves the lambda, before an unset list is read; the remaining cases
            // still run.
            ASSERT_EQ(a.getSupportedRaidLevels(&list), 0) << c.what;
            EXPECT_EQ(codesOf(list), c.levels) << c.what;
        });
    }
}

TEST(CreateLimits, DrivesPerSpan) {
    // The maxima differ between most levels, so that a result shows which field it came from. With
    // 8 spans, the spanned maxima divide evenly: 32 / 8 = 4 for RAID 50, 64 / 8 = 8 for RAID 60,
    // and 48 / 8 = 6 for RAID 10 once level 1E is present. With "maxSpans" 0 there is nothing to
    // divide by, and the call is refused with -1.
    const nlohmann::json info = {{"pdsRaid0", pds(1, 32)},        {"pdsRaid1", pds(2, 2)},
                                 {"pdsRaid5", pds(3, 32)},        {"pdsRaid6", pds(3, 32)},
                                 {"pdsRaid10", pds(4, 32)},       {"pdsRaid50", pds(6, 32)},
                                 {"pdsRaid60", pds(8, 64)},       {"pdsRaid1E_RLQ0", pds(3, 16)},
                                 {"pdsRaid1E0_RLQ0", pds(6, 48)}, {"maxSpans", 8}};
    struct Case {
        const char* what;
        nlohmann::json fields;
        bool minimum;  // else the maximum
        U8 level;
        int result;
        // The -1 of the refused cases is a filler and is not compared.
        int value;
    } cases[] = {
        {"RAID 0 minimum", {{"ctrlInfo", info}}, true, 0, 0, 1},
        {"RAID 10 minimum is half the controller's", {{"ctrlInfo", info}}, true, 32, 0, 2},
        {"RAID 50 minimum", {{"ctrlInfo", info}}, true, 33, 0, 3},
        {"RAID 6 minimum", {{"ctrlInfo", info}, {"oem", 1}}, true, 6, 0, 3},
        {"RAID 6 minimum of OEM 2", {{"ctrlInfo", info}, {"oem", 2}}, true, 6, 0, 4},
        {"RAID 60 minimum of OEM 2", {{"ctrlInfo", info}, {"oem", 2}}, true, 34, 0, 4},
        {"level 35 minimum", {{"ctrlInfo", info}}, true, 35, 0, 3},
        {"an unknown level's minimum", {{"ctrlInfo", info}}, true, 2, -1, -1},
        {"a level above 35", {{"ctrlInfo", info}}, true, 36, -1, -1},
        {"RAID 0 maximum", {{"ctrlInfo", info}}, false, 0, 0, 32},
        {"RAID 1 maximum without level 1E", {{"ctrlInfo", info}}, false, 1, 0, 2},
        {"RAID 1 maximum with level 1E",
         {{"ctrlInfo", with(info, "raidLevels", kRaid1 | kRaid1ERlq0)}},
         false,
         1,
         0,
         16},
        {"RAID 50 maximum is shared by the spans", {{"ctrlInfo", info}}, false, 33, 0, 4},
        {"RAID 60 maximum", {{"ctrlInfo", info}}, false, 34, 0, 8},
        {"RAID 10 maximum without level 1E", {{"ctrlInfo", info}}, false, 32, 0, 4},
        {"RAID 10 maximum with level 1E", {{"ctrlInfo", with(info, "raidLevels", kRaid1ERlq0)}}, false, 32, 0, 6},
        {"a spanned maximum without spans", {{"ctrlInfo", with(info, "maxSpans", 0)}}, false, 33, -1, -1},
        {"an unknown level's maximum", {{"ctrlInfo", info}}, false, 3, -1, -1},
    };
    for (const Case& c : cases) {
        withAdapter(c.fields, [&](AdapterDataTdx& a) {
            U8 n = 0xEE;
            EXPECT_EQ(c.minimum ? a.getMinPdPerSpan(&n, c.level) : a.getMaxPdPerSpan(&n, c.level), c.result) << c.what;
            // After a refusal the output is left unspecified here, unlike in DefaultPolicies.
            if (c.result == 0) {
                EXPECT_EQ(n, c.value) << c.what;
            }
        });
    }
}

TEST(CreateLimits, SpansAndStripSizes) {
    withAdapter({{"ctrlInfo", {{"maxSpans", 8}, {"stripeSizeOptionsMin", 3}, {"stripeSizeOptionsMax", 8}}}},
                [](AdapterDataTdx& a) {
                    EXPECT_TRUE(a.isMultiSpanRaidLevel(32));
                    EXPECT_TRUE(a.isMultiSpanRaidLevel(34));
                    EXPECT_FALSE(a.isMultiSpanRaidLevel(35));
                    EXPECT_FALSE(a.isMultiSpanRaidLevel(1));
                    // Plain levels, and 35 with them, have exactly one span; 32 to 34 range from 2
                    // to the controller's "maxSpans".
                    struct {
                        U8 level, minimum, maximum;
                    } spans[] = {{0, 1, 1}, {1, 1, 1}, {32, 2, 8}, {33, 2, 8}, {34, 2, 8}, {35, 1, 1}};
                    for (const auto& s : spans) {
                        U8 n = 0;
                        EXPECT_EQ(a.getMinSpanCount(&n, s.level), 0);
                        EXPECT_EQ(n, s.minimum) << int(s.level);
                        EXPECT_EQ(a.getMaxSpanCount(&n, s.level), 0);
                        EXPECT_EQ(n, s.maximum) << int(s.level);
                    }
                    // One pointer serves all four lists: codesOf() deletes each list and the next
                    // getter replaces the pointer.
                    ArrayList<U8>* list = nullptr;
                    ASSERT_EQ(a.getValidStrpSzLst(&list), 0);
                    // Both bounds are included, so 3 to 8 gives six codes.
                    EXPECT_EQ(codesOf(list), (Codes{3, 4, 5, 6, 7, 8}));
                    ASSERT_EQ(a.getValidWrPolicyLst(&list), 0);
                    // Order counts in these comparisons. By the codes in DefaultPolicies this is
                    // write-through, then write-back; the adaptive write code 2 is not offered.
                    EXPECT_EQ(codesOf(list), (Codes{1, 0}));
                    ASSERT_EQ(a.getValidRdPolicyLst(&list), 0);
                    // No read-ahead, read-ahead, adaptive.
                    EXPECT_EQ(codesOf(list), (Codes{2, 0, 1}));
                    ASSERT_EQ(a.getValidCachePolicy(&list), 0);
                    // Direct I/O, then cached I/O.
                    EXPECT_EQ(codesOf(list), (Codes{1, 0}));
                });
    // A minimum above the maximum is an empty range: the call succeeds and offers nothing.
    withAdapter({{"ctrlInfo", {{"stripeSizeOptionsMin", 9}, {"stripeSizeOptionsMax", 8}}}}, [](AdapterDataTdx& a) {
        ArrayList<U8>* list = nullptr;
        ASSERT_EQ(a.getValidStrpSzLst(&list), 0);
        EXPECT_EQ(codesOf(list), Codes{});
    });
}

// The controller's numbers are translated, not passed on: write-back 0, 1, 2 becomes 1, 0, 2 and
// read-ahead 0, 1, 2 becomes 2, 0, 1. For cached I/O, 1 becomes 0 and the other tested values
// become 1. The strip size passes unchanged, and the disk cache policy follows from the OEM code.
TEST(CreateLimits, DefaultPolicies) {
    using Getter = int (AdapterDataTdx::*)(U8*);
    struct Case {
        const char* what;
        nlohmann::json fields;
        // A member pointer lets one table drive getters that share this signature.
        Getter get;
        int result;
        int value;  // also the output after a refusal, when not -1
    } cases[] = {
        {"write-through default", {{"mfcDefaults", {{"writeBack", 0}}}}, &AdapterDataTdx::getDefaultWrPolicy, 0, 1},
        {"write-back default", {{"mfcDefaults", {{"writeBack", 1}}}}, &AdapterDataTdx::getDefaultWrPolicy, 0, 0},
        {"adaptive write default", {{"mfcDefaults", {{"writeBack", 2}}}}, &AdapterDataTdx::getDefaultWrPolicy, 0, 2},
        {"unknown write default", {{"mfcDefaults", {{"writeBack", 3}}}}, &AdapterDataTdx::getDefaultWrPolicy, -1, -1},
        {"no read-ahead default", {{"mfcDefaults", {{"readAhead", 0}}}}, &AdapterDataTdx::getDefaultRdPolicy, 0, 2},
        {"read-ahead default", {{"mfcDefaults", {{"readAhead", 1}}}}, &AdapterDataTdx::getDefaultRdPolicy, 0, 0},
        {"adaptive read default", {{"mfcDefaults", {{"readAhead", 2}}}}, &AdapterDataTdx::getDefaultRdPolicy, 0, 1},
        {"unknown read default keeps the raw byte",
         {{"mfcDefaults", {{"readAhead", 5}}}},
         &AdapterDataTdx::getDefaultRdPolicy,
         -1,
         5},
        {"cached I/O default", {{"mfcDefaults", {{"cachedIo", 1}}}}, &AdapterDataTdx::getDefaultCachePolicy, 0, 0},
        {"direct I/O default", {{"mfcDefaults", {{"cachedIo", 0}}}}, &AdapterDataTdx::getDefaultCachePolicy, 0, 1},
        {"other I/O default", {{"mfcDefaults", {{"cachedIo", 7}}}}, &AdapterDataTdx::getDefaultCachePolicy, 0, 1},
        {"no cache with a bad battery",
         {{"mfcDefaults", {{"cacheWhenBBUBad", 0}}}},
         &AdapterDataTdx::getDefaultWriteCacheBadBBU,
         0,
         0},
        {"cache with a bad battery",
         {{"mfcDefaults", {{"cacheWhenBBUBad", 1}}}},
         &AdapterDataTdx::getDefaultWriteCacheBadBBU,
         0,
         1},
        {"unknown bad-battery default",
         {{"mfcDefaults", {{"cacheWhenBBUBad", 2}}}},
         &AdapterDataTdx::getDefaultWriteCacheBadBBU,
         -1,
         -1},
        {"strip size default", {{"mfcDefaults", {{"stripeSize", 7}}}}, &AdapterDataTdx::getDefaultStrpSz, 0, 7},
        {"disk cache of OEM 7", {{"oem", 7}}, &AdapterDataTdx::getDefaultDiskCachePolicy, 0, 2},
        {"disk cache of OEM 9", {{"oem", 9}}, &AdapterDataTdx::getDefaultDiskCachePolicy, 0, 2},
        {"disk cache of OEM 1", {{"oem", 1}}, &AdapterDataTdx::getDefaultDiskCachePolicy, 0, 0},
    };
    for (const Case& c : cases) {
        withAdapter(c.fields, [&](AdapterDataTdx& a) {
            U8 v = 0xEE;
            EXPECT_EQ((a.*c.get)(&v), c.result) << c.what;
            // -1 cannot be a byte value, so it can stand for "output untouched", meaning the 0xEE
            // set above is still there. The unknown read default is the exception: it fails, yet 5
            // has been written.
            EXPECT_EQ(v, c.value == -1 ? 0xEE : c.value) << c.what;
        });
    }
}

TEST(CreateLimits, UnreadableBlocksAreReported) {
    // With this command failing, its status 12 comes back as the result, distinct from the -1 of a
    // refused level or value.
    withAdapter(
        nlohmann::json::object(),
        [](AdapterDataTdx& a) {
            ArrayList<U8>* list = nullptr;
            EXPECT_EQ(a.getSupportedRaidLevels(&list), 12);
            EXPECT_EQ(list, nullptr);
            U8 n = 0xEE;
            EXPECT_EQ(a.getMaxPdPerSpan(&n, 0), 12);
            EXPECT_EQ(a.getMaxSpanCount(&n, 32), 12);
            // Checked after both calls, so neither the drive maximum nor the span maximum wrote
            // its output.
            EXPECT_EQ(n, 0xEE);
            EXPECT_EQ(a.getValidStrpSzLst(&list), 12);
            EXPECT_EQ(list, nullptr);
        },
        "0x01010000");
    withAdapter(
        {{"oem", 2}},
        [](AdapterDataTdx& a) {
            // The table value stays when the OEM code cannot be read.
            U8 n = 0xEE;
            // OEM 2 would raise the RAID 6 minimum from 3 to 4. The 3 is stored before the OEM
            // code is read, so a caller that ignores the status gets the unadjusted minimum.
            EXPECT_EQ(a.getMinPdPerSpan(&n, 6), 12);
            EXPECT_EQ(n, 3);
            EXPECT_EQ(a.getDefaultDiskCachePolicy(&n), 12);
        },
        TdxJournal::text(FwCmd::kCtrlGetOemInfo).c_str());
}

}  // namespace
