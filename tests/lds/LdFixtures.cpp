/*
 * Builds JSON states for a simulated controller and turns an attached simulation into model
 * objects that tests can inspect. featureMachine edits the result of spannedDegradedMachine, so a
 * change to the first state also reaches the second. A test writes a state before attaching, then
 * hands the attachment to manager and the result to logicalDrives. Both of these report trouble as
 * non-fatal failures and still return, so callers must cope with null or an empty list.
 */
#include "LdFixtures.h"

#include <gtest/gtest.h>

#include "RaidManager.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"

namespace ldtest {

using clitest::StateBuilder;

nlohmann::json spannedDegradedMachine() {
    const std::uint16_t encl = 10;
    const std::uint64_t blocks = 585937500;
    StateBuilder b;
    b.controller(0).enclosure(encl, 24);
    for (std::uint16_t d = 20; d <= 37; ++d) {
        std::string state = "online";
        if (d == 32) state = "failed";
        if (d == 36) state = "offline";
        // Slots follow the ids: drive 20 sits in slot 0 and drive 37 in slot 17, which leaves slot
        // 20 free for drive 40.
        b.drive(d, encl, static_cast<std::uint8_t>(d - 20), "SAS", "HDD", blocks, state);
    }
    b.drive(40, encl, 20, "SATA", "HDD", 1953525168, "unconfigured-good");
    b.array(0, {20, 21}).array(1, {22, 23}).array(2, {24, 25, 26}).array(3, {27, 28, 29});
    // 0xFFFF takes the place of an absent member, so array 5 has drive 33 alone.
    b.array(4, {30, 31, 32}).array(5, {33, 0xFFFF}).array(6, {34, 35, 36, 37});
    b.logicalDrive(0, 1, 0, "span10", {{"spans", {{{"array", 0}}, {{"array", 1}}}}, {"srl", 3}});
    b.logicalDrive(
        1, 5, 2, "span50",
        {{"spans", {{{"array", 2}}, {{"array", 3}}}}, {"srl", 3}, {"rlq", 3}, {"operations", {{"cc", 32768}}}});
    b.logicalDrive(2, 5, 4, "degr5", {{"rlq", 3}, {"defaultCachePolicy", 0x71}, {"currentCachePolicy", 0x0C}});
    b.logicalDrive(3, 1, 5, "gone1", {{"accessPolicy", 2}, {"diskCachePolicy", 1}, {"badBlocks", 1}});
    b.logicalDrive(5, 6, 6, "r6part", {{"stripeSize", 4}, {"diskCachePolicy", 2}, {"accessPolicy", 3}});
    return b.json();
}

nlohmann::json featureMachine() {
    nlohmann::json state = spannedDegradedMachine();
    nlohmann::json& c = state["controllers"][0];
    c["features"] = {{"sscSupported", 1}};
    c["ldFeatures"] = {{"powerSavings", true}, {"psMaxWithCache", true}, {"bbm", true},
                       {"pi", true},           {"emulatedDrives", true}, {"sscWriteBack", true}};
    c["cachedLds"] = {0, 3};
    nlohmann::json& lds = c["logicalDrives"];
    // Indexes are list positions, not target ids: there is no target 4, so lds[4] is target 5. The
    // references make each edit land in the returned state.
    nlohmann::json& ld0 = lds[0];
    ld0["defaultPSPolicy"] = 6;
    ld0["currentPSPolicy"] = 0;
    ld0["powerSavingOptions"] = 5;
    ld0["piType"] = 1;
    ld0["badBlocks"] = 1;
    ld0["cachePinned"] = true;
    ld0["encryptionType"] = 1;
    ld0["operations"] = {{"cc", 32768}, {"recon", 65535}};
    ld0["operationSecs"] = {{"cc", 125}, {"recon", 59}};
    lds[1]["repository"] = true;
    lds[1]["encryptionType"] = 3;
    lds[1].erase("operations");
    lds[2]["blockedByCache"] = true;
    lds[3]["stripeSize"] = 0;
    lds[4]["sscd"] = true;
    lds[4]["raidLevel"] = 0;
    lds[4]["name"] = "cache";
    lds[4]["defaultCachePolicy"] = 0x01;
    lds[4]["currentCachePolicy"] = 0x00;
    return state;
}

RaidManager* manager(TdxSimAttach& sim) {
    EXPECT_EQ(sim.count(), 1u);
    // The expectation above does not stop the function, so this return keeps controller(0) from
    // being asked for when the count is wrong.
    if (sim.count() != 1) return nullptr;
    RaidManager* rm = RaidManager::getInstance(sim.controller(0));
    EXPECT_NE(rm, nullptr);
    if (rm != nullptr) {
        EXPECT_EQ(rm->initialize(), 0);
    }
    return rm;
}

std::vector<VirtualDisk*> logicalDrives(RaidManager* manager) {
    std::vector<VirtualDisk*> out;
    VdList* list = nullptr;
    if (manager == nullptr || manager->getVdList(&list) != 0 || list == nullptr) {
        ADD_FAILURE() << "no logical-drive list";
        return out;
    }
    for (unsigned i = 0; i < list->getCount(); ++i) {
        out.push_back(list->get(static_cast<unsigned char>(i)));
    }
    return out;
}

U16 targetIdOf(VirtualDisk* vd) {
    VdIdTdx* id = dynamic_cast<VdIdTdx*>(vd->getId());
    // An id that is null or of another type yields 0xFFFF, but vd itself must not be null.
    return id != nullptr ? id->getTargetId() : 0xFFFF;
}

}  // namespace ldtest
