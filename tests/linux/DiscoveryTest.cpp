// Library-based discovery and commands against the simulated controller
// library, loaded at run time from the build's binary directory as the
// program loads it (the working directory candidate).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "ControllerMgmt.h"
#include "DcdbTdxDpParams.h"
#include "DcmdTdxDpParams.h"
#include "LinuxTestSupport.h"
#include "OstError.h"
#include "TarnlibTdxDp.h"
#include "TdxDataProvider.h"
#include "TlCtrlId.h"

namespace {

// Prepares the process once, before the first test. The move into the binary directory has to come
// before TarnlibTdxDp::getInstance(), because the loader looks in the working directory. What the
// loader prints is kept so that a failed binding can show it.
class LibraryEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_EQ(::chdir(lt::binaryDir().c_str()), 0);
        ::testing::internal::CaptureStdout();
        TarnlibTdxDp* dp = TarnlibTdxDp::getInstance();
        loaderOutput = ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(dp->isBound()) << loaderOutput;
    }
    std::string loaderOutput;
};

// The initializer registers the environment before main() runs. Googletest takes ownership of the
// object, so nothing here may delete it.
LibraryEnvironment* gEnv =
    static_cast<LibraryEnvironment*>(::testing::AddGlobalTestEnvironment(new LibraryEnvironment));

class Discovery : public ::testing::Test {
protected:
    // Writes the state file first and then points the simulator at it. A second call in one test
    // overwrites the same file, which changes the machine under a library that is already loaded.
    void state(const std::string& json) {
        dir.write("state.json", json);
        ::setenv("TARNSIM_STATE", dir.file("state.json").c_str(), 1);
    }
    // The variable belongs to the whole process; left set, it would name a file in a directory
    // that is removed with this fixture.
    void TearDown() override { ::unsetenv("TARNSIM_STATE"); }

    struct Found {
        std::vector<unsigned> libIds;  // explored
        std::vector<unsigned> detected;
        std::string out;
    };
    // Runs both discovery steps, explore() and then detectAllControllers() on its result, and
    // copies the plain ids out before freeing anything. Only output printed during these calls
    // lands in out.
    Found discover() {
        Found f;
        ::testing::internal::CaptureStdout();
        ControllerMgmt* m = ControllerMgmt::getInstance(255);
        ControllerIdList* ids = m->explore();
        ControllerList* ctrls = m->detectAllControllers(ids);
        f.out = ::testing::internal::GetCapturedStdout();
        // explore() returns null when there are no controllers, so both lists are tested before
        // each use.
        for (unsigned char i = 0; ids && i < ids->getCount(); ++i) {
            TlCtrlId* t = dynamic_cast<TlCtrlId*>(ids->get(i));
            EXPECT_EQ(t->getDisplayId(), 255);
            f.libIds.push_back(t->getCtrlId());
        }
        for (unsigned char i = 0; ctrls && i < ctrls->getCount(); ++i) {
            Controller* c = ctrls->get(i);
            EXPECT_EQ(c->getControllerType(), 7);
            f.detected.push_back(dynamic_cast<TlCtrlId*>(c->getControllerId())->getCtrlId());
            // Each controller's id is read before the controller is released, and the ids from
            // explore() are deleted only after all controllers are gone.
            c->deleteSelf();
        }
        delete ctrls;
        for (unsigned char i = 0; ids && i < ids->getCount(); ++i) delete ids->get(i);
        delete ids;
        return f;
    }

    lt::TempDir dir;
};

TEST_F(Discovery, IdsComeInTheLibrarysOrder) {
    state(R"({"controllers":[{"libId":7},{"libId":3},{"libId":12}]})");
    Found f = discover();
    // 7, 3, 12 is neither ascending nor descending, so sorting anywhere on the way would show.
    EXPECT_EQ(f.libIds, (std::vector<unsigned>{7, 3, 12}));
    EXPECT_EQ(f.detected, (std::vector<unsigned>{7, 3, 12}));
    EXPECT_EQ(f.out, "");
}

TEST_F(Discovery, CountZeroGivesNoList) {
    state(R"({"controllers":[]})");
    ControllerIdList* ids = ControllerMgmt::getInstance(255)->explore();
    EXPECT_EQ(ids, nullptr);
}

TEST_F(Discovery, FailedListCommandGivesNoList) {
    // The list command 0x0003 answers status 5 although a controller exists; the caller sees the
    // same null as for a count of zero.
    state(R"({"controllers":[{"libId":1}],"faults":[{"library":"0x0003","status":5}]})");
    EXPECT_EQ(ControllerMgmt::getInstance(255)->explore(), nullptr);
}

TEST_F(Discovery, CountAbove16UsesTheSixteenSlots) {
    // The reported count is 40 with two real controllers. The list stops at 16 entries: 1 and 2
    // first, then zeros from the unused slots.
    state(R"({"controllers":[{"libId":1},{"libId":2}],"faults":[{"library":"0x0003","count":40}]})");
    Found f = discover();
    ASSERT_EQ(f.libIds.size(), 16u);
    EXPECT_EQ(f.libIds[0], 1u);
    EXPECT_EQ(f.libIds[1], 2u);
    EXPECT_EQ(f.libIds[2], 0u);  // empty slots of the block
}

TEST_F(Discovery, InvalidControllerIsSkippedAlone) {
    // Only controller 3 gets status 0x800A, so 7 and 5 must still be detected, in their order.
    state(R"({"controllers":[{"libId":7},{"libId":3},{"libId":5}],)"
          R"("faults":[{"library":"0x0100","controller":3,"status":"0x800A"}]})");
    Found f = discover();
    EXPECT_EQ(f.detected, (std::vector<unsigned>{7, 5}));
    EXPECT_EQ(f.out, "Invalid controller\n");
}

TEST_F(Discovery, OtherInformationFailurePrintsTheReturnCode) {
    // This entry names no controller, and its status 0x8003 is printed as the return code instead
    // of the invalid controller line.
    state(R"({"controllers":[{"libId":2}],"faults":[{"library":"0x0100","status":"0x8003"}]})");
    Found f = discover();
    EXPECT_TRUE(f.detected.empty());
    EXPECT_EQ(f.out, "GetCtrlInfo : ProcessLibCommand failed; retCode = 0x8003\n");
}

TEST_F(Discovery, PciIdsOutsideTheTableStillDetect) {
    state(R"({"controllers":[{"libId":4,"pci":{"vendorId":"0x1111","deviceId":"0x2222"}}]})");
    Found f = discover();
    EXPECT_EQ(f.detected, (std::vector<unsigned>{4}));
}

TEST_F(Discovery, ManagementInstances) {
    EXPECT_EQ(ControllerMgmt::getInstance(0), ControllerMgmt::getInstance(255));
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(ControllerMgmt::getInstance(1), nullptr);
    EXPECT_EQ(ControllerMgmt::getInstance(5), nullptr);
    // Two calls were refused, yet the line is expected only once.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Error getting TlControllerMgmt instance\n");
}

TEST_F(Discovery, FirmwareCommandsReachTheModel) {
    state(R"({"controllers":[{"libId":9,"pci":{"vendorId":"0xEC5A","deviceId":"0x0A31"}}]})");
    TlCtrlId id(9, 255);
    TdxDataProvider* dp = TdxDataProvider::getInstance(0xFF);
    ASSERT_NE(dp, nullptr);
    std::vector<std::uint8_t> info(2048);
    DcmdTdxDpParams p(0x01010000, 0, 0, 0, info.data(), 0);
    p.setControllerId(&id);
    // Clears the error word so that the value checked at the end can't be left over from earlier.
    SET_OSTERROR(0);
    EXPECT_EQ(dp->execute(&p), 0);
    // The ids are stored low byte first: 0x5A then 0xEC reads back as 0xEC5A.
    EXPECT_EQ(info[0] | (info[1] << 8), 0xEC5A);
    EXPECT_EQ(info[2] | (info[3] << 8), 0x0A31);

    // A failing DCMD leaves its status in the error word.
    state(R"({"controllers":[{"libId":9}],"faults":[{"opcode":"0x01010000","status":12}]})");
    // The same parameter object is executed again; only the state file has changed.
    EXPECT_EQ(dp->execute(&p), 12);
    // Status 12 is 0x0C, found in the low bits of the error word.
    EXPECT_EQ(GET_OSTERROR(), 0x0201000Cu);
}

TEST_F(Discovery, ScsiStatusLinePrintedForARejectedCdb) {
    // No state file: the simulator starts from its built-in machine (drives 8 to 15).
    ::setenv("TARNSIM_STATE", dir.file("fresh.json").c_str(), 1);
    TlCtrlId id(0, 255);
    // An INQUIRY with the EVPD bit set, asking for page 0x99 with an allocation length of 64, the
    // size of buf.
    const std::uint8_t cdb[6] = {0x12, 0x01, 0x99, 0, 64, 0};  // a page no drive has
    std::uint8_t buf[64] = {};
    DcdbTdxDpParams p(TDX_CMD_OP_PD_SCSI, 8, 0, 6, cdb, sizeof buf, buf, 2, 0, nullptr);
    p.setControllerId(&id);
    ::testing::internal::CaptureStdout();
    // execute() still returns 0 when the drive rejects the command; the rejection shows in the
    // printed status line.
    EXPECT_EQ(TdxDataProvider::getInstance(0)->execute(&p), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Returned SCSI status for the command : Check condition\n");
}

}  // namespace
