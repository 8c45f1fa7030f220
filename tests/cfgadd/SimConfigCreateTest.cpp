// The simulated firmware's configuration add: every level it builds, a
// logical drive in the free space of an array, and one table of buffers
// that break one rule each, which are refused with the rule's status and
// leave the state file as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FwCommands.h"
#include "SimStateStore.h"
#include "SimTestSupport.h"
#include "_CV_CONFIG_DATA.h"

using namespace simtest;

namespace {

// Enclosure 10 with drives 20 to 31 in slots 0 to 11, all unconfigured
// good SAS disks of 1 TB with 512-byte blocks, then drive 32 with 4096-byte
// blocks, drive 33 eligible for protection information and able to
// encrypt, drive 34 foreign, drive 35 an SSD; array 0 over drives 36 and 37
// holds RAID 1 target id 0 on its first 1000000 blocks.
nlohmann::json machine() {
    // Drives go in by ascending id, so drive id sits at index id - 20. The tests rely on that when
    // they patch a drive by index: drives[1] is drive 21, drives[3] is drive 23.
    nlohmann::json drives = nlohmann::json::array();
    for (unsigned id = 20; id <= 37; ++id) {
        nlohmann::json d = {{"deviceId", id},
                            {"enclosure", 10},
                            {"slot", id - 20},
                            {"rawBlocks", 2000000000},
                            {"state", "unconfigured-good"}};
        if (id == 32) d["blockSize"] = 4096;
        // The comma keeps both assignments under the one condition; with a semicolon every drive
        // would be able to encrypt.
        if (id == 33) d["properties"] = 1 << 4, d["security"] = 1;
        if (id == 34) d["foreign"] = true;
        if (id == 35) d["media"] = "SSD";
        if (id >= 36) d["state"] = "online";
        drives.push_back(d);
    }
    nlohmann::json c = {{"libId", 0},
                        {"enclosures", {{{"deviceId", 10}, {"slots", 24}}}},
                        {"drives", drives},
                        {"arrays", {{{"ref", 0}, {"drives", {36, 37}}}}},
                        {"logicalDrives",
                         {{{"targetId", 0},
                           {"raidLevel", 1},
                           {"spans", {{{"array", 0}, {"startBlock", 0}, {"numBlocks", 1000000}}}}}}}};
    return {{"controllers", {c}}};
}

// Asks the simulated firmware for a drive's info, with the device id in the first two bytes of the
// 12-byte mailbox, and takes the 16-bit value at offset 2 of the reply. The state file must
// therefore be written before a buffer is built.
std::uint16_t seqOf(std::uint16_t dev) {
    std::vector<std::uint8_t> m(12, 0);
    std::memcpy(&m[0], &dev, 2);
    return u16(read(0, FwCmd::kPdGetInfo, 0, m).data, 2);
}

// One logical drive of an add buffer and the new arrays it lies on.
struct NewLd {
    // The defaults form a request that the plain machine accepts: RAID 0 on drive 20 alone. A test
    // case changes only what it is about.
    std::uint8_t targetId = 1;
    std::uint8_t prl = 0;
    // Device ids of each span's new array (array references 1, 2, ...);
    // empty: the logical drive lies on the existing array 0.
    std::vector<std::vector<std::uint16_t>> spans{{20}};
    std::uint64_t start = 0;
    // Blocks taken on each drive of a span, not the logical drive's size. RAID 10 over two pairs
    // with 1000000 here holds 2000000 blocks.
    std::uint64_t blocks = 1000000;
    // A code, not a byte count. The refusal cases use 3 as too small and 12 as too large.
    std::uint8_t stripe = 7;
    std::uint8_t numDrives = 0;  // 0: the first span's drive count
    std::uint8_t piType = 0;
    std::uint8_t encryption = 0;
    std::uint8_t diskCache = 0;
    std::uint8_t powerSaving = 0;
    bool twice = false;  // the second span names the first span's array
    bool sscd = false;   // an SSD-cache logical drive
};

// Turns the description into the packed record that the add command takes: header, array records,
// then one logical-drive record. It queries the firmware for sequence numbers, and for array 0 if
// that is used, so the machine's state has to be in place first.
std::vector<std::uint8_t> buffer(const NewLd& ld) {
    const bool onArray0 = ld.spans.empty();
    const std::uint32_t arrays = onArray0 ? 1 : static_cast<std::uint32_t>(ld.spans.size());
    const std::uint32_t len = _CV_CONFIG_DATA::packedLength(arrays, 1, 0);
    // The working area has at least 616 bytes even when the packed length is smaller, and is cut
    // back to len at the end so that the bytes sent match cfg->size. The vector must not grow in
    // between, because cfg, a and l point into it.
    std::vector<std::uint8_t> b(std::max<std::uint32_t>(len, 616), 0);
    _CV_CONFIG_DATA* cfg = reinterpret_cast<_CV_CONFIG_DATA*>(b.data());
    cfg->size = len;
    cfg->arrayCount = static_cast<std::uint16_t>(arrays);
    cfg->arraySize = 288;
    cfg->logDrvCount = 1;
    cfg->logDrvSize = 256;
    cfg->sparesSize = 40;
    std::vector<std::vector<std::uint16_t>> members = ld.spans;
    // Array 0 consists of drives 36 and 37. Naming them here gives the drive count below its right
    // default of 2.
    if (onArray0) members = {{36, 37}};
    for (std::uint32_t i = 0; i < arrays; ++i) {
        _CV_ARRAY* a = cfg->arrayAt(i);
        a->arrayRef = static_cast<std::uint16_t>(onArray0 ? 0 : i + 1);
        a->numDrives = static_cast<std::uint8_t>(members[i].size());
        // New arrays claim 1500000000 blocks of each drive, below the 2000000000 raw ones. This is
        // the bound that the "larger than its array" case passes by one block. The 0 for array 0
        // is only a placeholder, overwritten further down.
        a->size = onArray0 ? 0 : 1500000000;
        for (std::size_t m = 0; m < members[i].size(); ++m) {
            a->pd[m].ref.deviceId = members[i][m];
            // Each reference carries the drive's sequence number as the firmware reports it now,
            // so no test has to know or hard-code one.
            a->pd[m].ref.seqNum = seqOf(members[i][m]);
        }
    }
    if (onArray0) {
        // The existing array as the firmware reports it.
        Reply conf = read(0, FwCmd::kCfgGet, 2000);
        // The first array record follows the 32-byte header of the reply. Copying all 288 bytes
        // replaces what the loop above wrote, including the placeholder size, so the request
        // describes the array just as the firmware does.
        std::memcpy(cfg->arrayAt(0), conf.data.data() + 32, 288);
    }
    _CV_LD_CONFIG* l = cfg->ldAt(0);
    l->properties.ldRef.targetId = ld.targetId;
    l->properties.diskCachePolicy = ld.diskCache;
    l->properties.defaultPSPolicy = ld.powerSaving;
    l->params.PRL = ld.prl;
    // The count is per span and comes from the first span only. With spans of three and four
    // drives the record says 3, which is how the unequal-width case comes about.
    l->params.numDrives = ld.numDrives != 0 ? ld.numDrives : static_cast<std::uint8_t>(members[0].size());
    l->params.spanDepth = static_cast<std::uint8_t>(arrays);
    l->params.stripeSize = ld.stripe;
    l->params.piType = ld.piType;
    l->params.encryptionType = ld.encryption;
    l->params.isSSCD = ld.sscd ? 1 : 0;
    for (std::uint32_t i = 0; i < arrays; ++i) {
        // The reference is read back from the array record rather than computed again, so it also
        // holds for the record copied from the firmware. Every span gets the same start and
        // length.
        l->span[i].arrayRef = cfg->arrayAt(i)->arrayRef;
        l->span[i].startBlock = ld.start;
        l->span[i].numBlocks = ld.blocks;
    }
    // Needs two spans. Both array records stay in the buffer, but the second is no longer named by
    // any span.
    if (ld.twice) l->span[1].arrayRef = l->span[0].arrayRef;
    b.resize(len);
    return b;
}

std::uint32_t add(const std::vector<std::uint8_t>& cfg) {
    return dcmd(0, FwCmd::kCfgAdd, 1, static_cast<std::uint32_t>(cfg.size()), {}, cfg).status;
}

// Parses the state file itself, so the tests check what was stored and not merely what a command
// replied.
nlohmann::json stateNow(const SimDir& dir) { return nlohmann::json::parse(dir.read(dir.state())); }

}  // namespace

// Creates one logical drive per level, each on a fresh machine, and checks it twice: as stored in
// the state file and as listed by the firmware.
TEST(SimConfigCreate, EveryLevelOnNewArraysComesOnline) {
    struct Case {
        const char* what;
        std::uint8_t prl;
        std::vector<std::vector<std::uint16_t>> spans;
        // Spans times data drives per span times the 1000000 blocks of NewLd. RAID 50 over two
        // spans of three gives 2 x 2 x 1000000 = 4000000; RAID 60 on the same drives keeps one
        // data drive a span and gives 2000000.
        std::uint64_t size;  // the logical drive's blocks
    } cases[] = {
        {"raid 0", 0, {{20}}, 1000000},
        {"raid 1", 1, {{20, 21}}, 1000000},
        {"raid 1 over four drives", 0x11, {{20, 21, 22, 23}}, 2000000},
        {"raid 5", 5, {{20, 21, 22}}, 2000000},
        {"raid 6", 6, {{20, 21, 22, 23}}, 2000000},
        {"raid 10", 1, {{20, 21}, {22, 23}}, 2000000},
        {"raid 50", 5, {{20, 21, 22}, {23, 24, 25}}, 4000000},
        {"raid 60", 6, {{20, 21, 22}, {23, 24, 25}}, 2000000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SimDir dir;
        dir.write(dir.state(), machine().dump());
        NewLd ld;
        ld.prl = k.prl;
        ld.spans = k.spans;
        // This code is accepted although the machine has no power-saving feature, while code 2 on
        // the same machine is refused in the table further down.
        ld.powerSaving = 0xFE;
        // Has to be an assertion that ends the test: the lines below index the second logical
        // drive, which does not exist if the add failed.
        ASSERT_EQ(add(buffer(ld)), 0u);
        tarnsim::SimStateStore::forgetCache();
        const nlohmann::json c = stateNow(dir)["controllers"][0];
        // The new logical drive is stored behind target id 0, which the machine starts with.
        const nlohmann::json& made = c["logicalDrives"][1];
        EXPECT_EQ(made["targetId"], 1);
        EXPECT_EQ(made["raidLevel"], k.prl);
        EXPECT_EQ(made["spans"].size(), k.spans.size());
        // The default of -1 makes a missing field a plain mismatch instead of an exception.
        EXPECT_EQ(made.value("defaultPSPolicy", -1), 0xFE);
        EXPECT_EQ(made.value("currentPSPolicy", -1), 0xFE) << "runs with its default";
        for (const auto& span : k.spans)
            for (std::uint16_t id : span)
                for (const auto& d : c["drives"])
                    if (d["deviceId"] == id) {
                        EXPECT_EQ(d["state"], "online") << id;
                    }
        Reply list = read(0, FwCmd::kLdGetList);
        // Skips the 8-byte list header and the first 16-byte entry, then reads the size 8 bytes
        // into the second entry, the new logical drive's.
        EXPECT_EQ(u64(list.data, 8 + 16 + 8), k.size) << "the data the levels hold";
    }
}

TEST(SimConfigCreate, SecondLogicalDriveInTheFreeSpaceOfAnArray) {
    SimDir dir;
    dir.write(dir.state(), machine().dump());
    NewLd ld;
    ld.prl = 1;
    // No spans means the existing array 0. Its logical drive covers blocks 0 to 999999, so block
    // 1000000 is the first free one.
    ld.spans = {};
    ld.start = 1000000;
    ASSERT_EQ(add(buffer(ld)), 0u);
    tarnsim::SimStateStore::forgetCache();
    const nlohmann::json c = stateNow(dir)["controllers"][0];
    ASSERT_EQ(c["arrays"].size(), 1u) << "no new array";
    EXPECT_EQ(c["logicalDrives"][1]["spans"][0]["startBlock"], 1000000);
    // The same record again describes logical drive 1 as it is now, which
    // is taken as it stands; another record with its target id is not.
    EXPECT_EQ(add(buffer(ld)), 0u) << "logical drive 1 as it is";
    // Blocks from 2000000 on are free, as logical drive 1 ends at 1999999. An overlap therefore
    // cannot cause the refusal; only the target id can.
    ld.start = 2000000;
    EXPECT_EQ(add(buffer(ld)), 11u) << "target id 1 is taken now";
}

// An SSD-cache logical drive counts in the cache's size, which shrinks
// again when it goes.
TEST(SimConfigCreate, SsdCacheLogicalDriveMakesTheCache) {
    SimDir dir;
    nlohmann::json m = machine();
    m["controllers"][0]["features"]["sscSupported"] = 1;
    // Both RAID permissions are on here, while the refusal cases leave out one or both. The level
    // used below is RAID 0.
    m["controllers"][0]["ssdCache"] = {{"maxSize", 100}, {"writeBack", true}, {"raid5", true}};
    dir.write(dir.state(), m.dump());
    // Reads two neighbouring 16-bit fields of the controller info: the largest cache size allowed
    // and the size in use, both in whole GiB.
    const auto cacheInfo = [] {
        Reply info = read(0, FwCmd::kCtrlGetInfo);
        return std::make_pair(u16(info.data, 1936), u16(info.data, 1938));
    };
    EXPECT_EQ(cacheInfo(), std::make_pair(std::uint16_t{100}, std::uint16_t{0}));
    NewLd ld;
    ld.spans = {{35}};
    ld.sscd = true;
    // 3000000 blocks of 512 bytes are 1536000000 bytes, about 1.43 GiB, which the controller info
    // reports as 2.
    ld.blocks = 3000000;
    ASSERT_EQ(add(buffer(ld)), 0u);
    EXPECT_EQ(cacheInfo(), std::make_pair(std::uint16_t{100}, std::uint16_t{2})) << "1.4 GiB, rounded up";
    tarnsim::SimStateStore::forgetCache();
    EXPECT_EQ(stateNow(dir)["controllers"][0]["logicalDrives"][1].value("sscd", false), true);
    EXPECT_EQ(read(0, FwCmd::kLdDelete, 0, refWord(0x00010001)).status, 0u) << "target id 1, sequence number 1";
    EXPECT_EQ(cacheInfo(), std::make_pair(std::uint16_t{100}, std::uint16_t{0}));
}

// Every row starts from the plain machine and the default request, applies its changes, and
// expects its status and an unchanged state file. A row should leave just one rule broken, or
// another check may answer first with a different status.
TEST(SimConfigCreate, BuffersThatBreakARuleChangeNothing) {
    struct Case {
        const char* what;
        // Null where the request is fine as it stands and only the machine makes it fail.
        std::function<void(NewLd&)> change;
        // Applied before the state file is written, so the buffer's sequence numbers are read from
        // the changed machine. Null leaves the machine plain.
        std::function<void(nlohmann::json&)> machineChange;
        std::uint32_t status;
    } cases[] = {
        {"a drive online already",
         [](NewLd& l) {
             // Level 1 makes two drives a valid width, which leaves the online drive 36 as the
             // only reason to refuse.
             l.spans = {{20, 36}}, l.prl = 1;
         },
         nullptr, 11},
        {"a foreign drive", [](NewLd& l) { l.spans = {{34}}; }, nullptr, 11},
        {"a spun-down drive while the controller spins drives up", [](NewLd& l) { l.spans = {{21}}; },
         [](nlohmann::json& m) {
             m["controllers"][0]["drives"][1]["powerState"] = 1;
             m["controllers"][0]["extraPdOperations"] = 1 << 9;
         },
         87},
        {"raid 1 over three drives",
         [](NewLd& l) {
             // Level 1 works with two or four drives, as the first test shows; three cannot be
             // paired.
             l.prl = 1, l.spans = {{20, 21, 22}};
         },
         nullptr, 30},
        {"raid 5 over two drives",
         [](NewLd& l) {
             l.prl = 5, l.spans = {{20, 21}};
         },
         nullptr, 30},
        {"raid 6 over two drives",
         [](NewLd& l) {
             // Three drives are enough for level 6, as the accepted RAID 60 spans show, so two is
             // the nearest width that fails.
             l.prl = 6, l.spans = {{20, 21}};
         },
         nullptr, 30},
        {"raid 0 spanned",
         [](NewLd& l) {
             l.spans = {{20}, {21}};
         },
         nullptr, 30},
        {"a level the controller does not offer", [](NewLd& l) { l.prl = 3; }, nullptr, 30},
        {"raid 6 switched off",
         [](NewLd& l) {
             // The width is valid for level 6, so the refusal has to come from the changed level
             // mask.
             l.prl = 6, l.spans = {{20, 21, 22}};
         },
         [](nlohmann::json& m) { m["controllers"][0]["ctrlInfo"]["raidLevels"] = 0x27; }, 30},
        {"spans of unequal width",
         [](NewLd& l) {
             l.prl = 5, l.spans = {{20, 21, 22}, {23, 24, 25, 26}};
         },
         nullptr, 3},
        {"drive count other than the record's", [](NewLd& l) { l.numDrives = 2; }, nullptr, 3},
        {"the same array twice",
         [](NewLd& l) {
             // Without the redirected span this is the RAID 10 that the first test creates.
             l.prl = 1, l.spans = {{20, 21}, {22, 23}}, l.twice = true;
         },
         nullptr, 11},
        {"on the blocks of another logical drive", [](NewLd& l) { l.prl = 1, l.spans = {}; }, nullptr, 11},
        {"members of two block sizes",
         [](NewLd& l) {
             l.spans = {{20, 32}}, l.prl = 1;
         },
         nullptr, 101},
        {"a strip too small", [](NewLd& l) { l.stripe = 3; }, nullptr, 3},
        {"a strip too large", [](NewLd& l) { l.stripe = 12; }, nullptr, 3},
        {"larger than its array", [](NewLd& l) { l.blocks = 1500000001; }, nullptr, 3},
        {"no blocks", [](NewLd& l) { l.blocks = 0; }, nullptr, 3},
        {"a target id taken", [](NewLd& l) { l.targetId = 0; }, nullptr, 11},
        {"raid 50 of two drives a span",
         [](NewLd& l) {
             // Two drives a span suit level 1 but are too few for level 5, and the minimum holds
             // for each span rather than for the total of four.
             l.prl = 5, l.spans = {{20, 21}, {22, 23}};
         },
         nullptr, 30},
        // Drive kinds the controller's mixing bits keep apart.
        {"a SAS disk with a SATA disk",
         [](NewLd& l) {
             l.prl = 1, l.spans = {{20, 21}};
         },
         [](nlohmann::json& m) { m["controllers"][0]["drives"][1]["interface"] = "SATA"; }, 3},
        {"a disk with an SSD",
         [](NewLd& l) {
             l.prl = 1, l.spans = {{20, 35}};
         },
         nullptr, 3},
        {"a SAS SSD with a SATA SSD",
         [](NewLd& l) {
             l.prl = 1, l.spans = {{35, 21}};
         },
         [](nlohmann::json& m) {
             // Drive 21 becomes a SATA SSD beside the SAS SSD 35, so the two differ in interface
             // alone.
             m["controllers"][0]["drives"][1]["interface"] = "SATA";
             m["controllers"][0]["drives"][1]["media"] = "SSD";
         },
         3},
        {"a disk with a SATA disk in the other span",
         [](NewLd& l) {
             l.prl = 1, l.spans = {{20, 21}, {22, 23}};
         },
         [](nlohmann::json& m) {
             // Drives 22 and 23 become SATA, which leaves each span uniform. The refusal shows
             // that kinds are compared across the whole logical drive and not span by span.
             for (int i : {2, 3}) m["controllers"][0]["drives"][i]["interface"] = "SATA";
         },
         3},
        {"a drive being erased", nullptr,
         [](nlohmann::json& m) {
             // With no request change the default applies, RAID 0 on drive 20, which is index 0.
             m["controllers"][0]["drives"][0]["operations"] = {{"erase", 100}};
         },
         37},
        {"a drive clearing", nullptr,
         [](nlohmann::json& m) {
             m["controllers"][0]["drives"][0]["operations"] = {{"clear", 100}};
         },
         37},
        {"a target id past the controller's", [](NewLd& l) { l.targetId = 64; }, nullptr, 3},
        {"the logical-drive limit reached", nullptr,
         [](nlohmann::json& m) { m["controllers"][0]["ctrlInfo"]["maxLDs"] = 1; }, 26},
        {"protection information on a controller without it", [](NewLd& l) { l.spans = {{33}}, l.piType = 1; }, nullptr,
         100},
        {"protection information on a drive without it", [](NewLd& l) { l.piType = 1; },
         [](nlohmann::json& m) { m["controllers"][0]["ldFeatures"]["pi"] = true; }, 99},
        {"encryption without the controller's key", [](NewLd& l) { l.spans = {{33}}, l.encryption = 1; }, nullptr, 66},
        {"encryption on a drive that cannot encrypt", [](NewLd& l) { l.encryption = 1; },
         [](nlohmann::json& m) { m["controllers"][0]["lockKeyAssigned"] = true; }, 78},
        {"a disk-cache policy the controller does not know", [](NewLd& l) { l.diskCache = 3; }, nullptr, 3},
        {"the disk cache of an SSD while the controller keeps it", [](NewLd& l) { l.spans = {{35}}, l.diskCache = 1; },
         [](nlohmann::json& m) { m["controllers"][0]["ldFeatures"]["blockSsdWriteCache"] = true; }, 3},
        {"power saving on a controller without it", [](NewLd& l) { l.powerSaving = 2; }, nullptr, 3},
        {"a power-saving code the controller does not know", [](NewLd& l) { l.powerSaving = 9; },
         [](nlohmann::json& m) { m["controllers"][0]["ldFeatures"]["powerSavings"] = true; }, 3},
        {"raid 0 in the free space of the raid 1 array", [](NewLd& l) { l.spans = {}, l.start = 1000000; }, nullptr,
         30},
        {"an SSD cache on a controller without one", [](NewLd& l) { l.spans = {{35}}, l.sscd = true; }, nullptr, 3},
        {"an SSD cache on a disk", [](NewLd& l) { l.spans = {{20}}, l.sscd = true; },
         [](nlohmann::json& m) { m["controllers"][0]["features"]["sscSupported"] = 1; }, 38},
        {"an SSD cache over two spans",
         [](NewLd& l) {
             // All four drives are SSDs after the machine change and write back is allowed, so the
             // second span is the only thing wrong.
             l.prl = 1, l.spans = {{35, 21}, {22, 23}}, l.sscd = true;
         },
         [](nlohmann::json& m) {
             m["controllers"][0]["features"]["sscSupported"] = 1;
             m["controllers"][0]["ssdCache"]["writeBack"] = true;
             for (int i : {1, 2, 3}) m["controllers"][0]["drives"][i]["media"] = "SSD";
         },
         3},
        {"an SSD cache on raid 1 without write back",
         [](NewLd& l) {
             l.prl = 1, l.spans = {{35, 21}}, l.sscd = true;
         },
         [](nlohmann::json& m) {
             m["controllers"][0]["features"]["sscSupported"] = 1;
             m["controllers"][0]["drives"][1]["media"] = "SSD";
         },
         30},
        {"an SSD cache on raid 5 with write back only",
         [](NewLd& l) {
             // Write back alone permits RAID 1 for the cache; RAID 5 also needs the raid5 setting,
             // which is left out here.
             l.prl = 5, l.spans = {{35, 21, 22}}, l.sscd = true;
         },
         [](nlohmann::json& m) {
             m["controllers"][0]["features"]["sscSupported"] = 1;
             m["controllers"][0]["ssdCache"]["writeBack"] = true;
             for (int i : {1, 2}) m["controllers"][0]["drives"][i]["media"] = "SSD";
         },
         30},
        {"an SSD cache larger than the controller's",
         [](NewLd& l) { l.spans = {{35}}, l.sscd = true, l.blocks = 3000000; },
         [](nlohmann::json& m) {
             // The request takes 3000000 blocks, which count as 2 GiB, against a limit of 1.
             m["controllers"][0]["features"]["sscSupported"] = 1;
             m["controllers"][0]["ssdCache"]["maxSize"] = 1;
         },
         107},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SimDir dir;
        nlohmann::json m = machine();
        if (k.machineChange) k.machineChange(m);
        dir.write(dir.state(), m.dump());
        NewLd ld;
        if (k.change) k.change(ld);
        const std::vector<std::uint8_t> cfg = buffer(ld);
        // Taken after the buffer is built, so that only the add itself lies between the two reads.
        // The files are compared as text, which also catches a rewrite with the same content in
        // another form.
        const std::string before = dir.read(dir.state());
        EXPECT_EQ(add(cfg), k.status);
        EXPECT_EQ(dir.read(dir.state()), before);
    }
}

// Drive kinds share a logical drive where the controller's mixing bits
// allow them to, and a spanned level takes up to 32 drives a span.
TEST(SimConfigCreate, MixingBitsAndSpannedWidths) {
    SimDir dir;
    nlohmann::json m = machine();
    m["controllers"][0]["drives"][1]["interface"] = "SATA";
    m["controllers"][0]["ctrlInfo"]["pdMixSupport"] = 0x6F;  // mixing in a logical drive, SSDs with disks too
    dir.write(dir.state(), m.dump());
    NewLd mixed;
    mixed.prl = 1;
    // The first span mixes SAS with SATA and the second a disk with an SSD, both refused under the
    // default mixing bits.
    mixed.spans = {{20, 21}, {22, 35}};
    EXPECT_EQ(add(buffer(mixed)), 0u);
    // The buffer names its new arrays 1 and 2 again: start afresh.
    dir.write(dir.state(), machine().dump());
    tarnsim::SimStateStore::forgetCache();
    NewLd wide;
    wide.prl = 5;
    // Drive 32 is skipped because its 4096-byte blocks could not join the 512-byte drives; drive
    // 33 takes its place.
    wide.spans = {{23, 24, 25, 26, 27}, {28, 29, 30, 31, 33}};
    EXPECT_EQ(add(buffer(wide)), 0u) << "raid 50 of two spans of five";
}
