// Discovery from the device-instance file and the control nodes, with the
// test stand-in answering from the simulated firmware model.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "ControllerDetectorDataProvider.h"
#include "ControllerMgmt.h"
#include "DcmdTdxDpParams.h"
#include "SolTestDeviceAccess.h"
#include "SolarisControllerExplorer.h"
#include "SolarisCtrlId.h"
#include "SolarisTdxDataProvider.h"

namespace {

class Machine : public ::testing::Test {
protected:
    void SetUp() override {
        // Set again for each test, because a test may install an access object of its own.
        SolDeviceAccess::install(SolTestDeviceAccess::getInstance());
        char tmpl[] = "/tmp/brevant-sol-XXXXXX";
        dir_ = ::mkdtemp(tmpl);
        ::setenv("BREVANT_TEST_DEVICE_ROOT", (dir_ + "/devices").c_str(), 1);
        ::setenv("BREVANT_TEST_PATH_TO_INST", (dir_ + "/path_to_inst").c_str(), 1);
        ::setenv("TARNSIM_STATE", (dir_ + "/state.json").c_str(), 1);
        ::mkdir((dir_ + "/devices").c_str(), 0755);
    }
    void TearDown() override {
        ::unsetenv("BREVANT_TEST_DEVICE_ROOT");
        ::unsetenv("BREVANT_TEST_PATH_TO_INST");
        ::unsetenv("TARNSIM_STATE");
        std::string cmd = "rm -rf '" + dir_ + "'";
        if (std::system(cmd.c_str()) != 0) {
        }
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ + "/" + name) << text; }
    // A control node standing for library controller `libId`.
    void node(const std::string& devPath, int instance, int libId) {
        std::string full = dir_ + "/devices" + devPath;
        std::string::size_type slash = full.rfind('/');
        std::string cmd = "mkdir -p '" + full.substr(0, slash) + "'";
        // A failed assertion here leaves only node(); the calling test goes on.
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        std::ofstream(full + ":" + std::to_string(instance) + ":zevrdctl") << libId;
    }
    void state(const std::string& json) { write("state.json", json); }

    // `listed` tells a null list from an empty one. `handles` comes from the explored ids and
    // `detected` from the controllers kept after detection, so the two can differ in length.
    struct Found {
        bool listed = false;
        std::vector<int> handles;
        std::vector<unsigned> detected;  // library ids read back through the nodes
        std::string out;
    };
    // Runs exploration and detection the way the program would, then asks each detected controller
    // for its information through its own node. Output is captured from before the first call, so
    // messages from every step end up in `out`.
    Found discover() {
        Found f;
        ::testing::internal::CaptureStdout();
        ControllerMgmt* m = ControllerMgmt::getInstance(255);
        ControllerIdList* ids = m->explore();
        ControllerList* ctrls = m->detectAllControllers(ids);
        f.listed = ids != nullptr;
        // Either list may be null, so each loop tests the pointer before it asks for a count.
        for (unsigned char i = 0; ids && i < ids->getCount(); ++i) {
            SolarisCtrlId* s = dynamic_cast<SolarisCtrlId*>(ids->get(i));
            EXPECT_EQ(s->getDisplayId(), 255);
            f.handles.push_back(s->getDeviceHandle());
        }
        for (unsigned char i = 0; ctrls && i < ctrls->getCount(); ++i) {
            Controller* c = ctrls->get(i);
            EXPECT_EQ(c->getControllerType(), 7);
            // The controller's serial number names its library id.
            std::vector<std::uint8_t> info(2048);
            DcmdTdxDpParams p(0x01010000, 0, 0, 0, info.data(), 0);
            EXPECT_EQ(c->execute(&p), 0);
            // The two bytes are put together low byte first: a model device id of 0x0102 arrives
            // as 0x02, 0x01.
            f.detected.push_back(info[2] | (info[3] << 8));  // device id
            c->deleteSelf();
        }
        // Taken before the cleanup, so nothing printed while deleting is counted.
        f.out = ::testing::internal::GetCapturedStdout();
        delete ctrls;
        // The ids are deleted one by one before their list, and only after the controllers made
        // from them are gone.
        for (unsigned char i = 0; ids && i < ids->getCount(); ++i) delete ids->get(i);
        delete ids;
        return f;
    }

    std::string dir_;
};

// Each device id repeats the library id in both bytes, so 0x0202 read back through a node proves
// that it leads to library controller 2.
const char* kThree =
    R"({"controllers":[{"libId":1,"pci":{"deviceId":"0x0101"}},{"libId":2,"pci":{"deviceId":"0x0202"}},)"
    R"({"libId":3,"pci":{"deviceId":"0x0303"}}]})";

TEST_F(Machine, ControllersInFileOrderAmongOtherLines) {
    state(kThree);
    node("/pci@0,0/scsi@3", 0, 3);
    node("/pci@0,0/scsi@1", 1, 1);
    // This node exists, so only the driver name in the instance file can keep the network device
    // out.
    node("/pci@0,0/net@2", 0, 2);
    node("/pci@0,0/raid@5", 2, 2);
    // An over-long line whose tail, read as a line of its own, would name a
    // controller node that exists.
    node("/pci@0,0/raid@7", 0, 2);
    std::string head = "\"/pci@0,0/net@2\" 0 \"e1000g\"";
    // The padding brings everything before the second path to 255 characters. A reader that takes
    // 255 at a time and treats each piece as a line would start the next one exactly at raid@7 and
    // report a fourth controller.
    std::string longLine = head + std::string(255 - head.size(), ' ') + "\"/pci@0,0/raid@7\" 0 \"cv_sas\"\n";
    write("path_to_inst",
          "#path_to_inst_bootstrap_1\n"
          "\"/pci@0,0/scsi@3\" 0 \"cv_sas\"\n"
          "\"/pci@0,0/net@2\" 0 \"e1000g\"\n"
          "\"/pci@0,0/usb@4\" 0 \"cv_sas_usb\"\n"  // names the driver only as part of a longer one
          "\"/pci@0,0/gone@9\" 0 \"cv_sas\"\n"     // no node
              + longLine +
              "\"/pci@0,0/scsi@1\" 1 \"icv_sas\"\n"
              "\"/pci@0,0/raid@5\" 2 \"corv_sas\"\n"
              "\"/\" 3 \"cv_sas\"\n"
              "broken line\n");
    Found f = discover();
    ASSERT_TRUE(f.listed);
    // The order is that of the lines, not of the library ids: scsi@3, then scsi@1, then raid@5.
    EXPECT_EQ(f.detected, (std::vector<unsigned>{0x0303, 0x0101, 0x0202}));
    ASSERT_EQ(f.handles.size(), 3u);
    EXPECT_EQ(f.out, "");
}

TEST_F(Machine, OverlongNodePathIsSkippedNotCut) {
    state(kThree);
    std::string path = "/pci@0,0/" + std::string(200, 'p');  // fits the line, not the node name
    node(path.substr(0, 40), 0, 1);
    // The second line holds the first 40 characters of the same path and does have a node, so the
    // single result shows that reading goes on after the skipped entry.
    write("path_to_inst", "\"" + path + "\" 0 \"cv_sas\"\n\"" + path.substr(0, 40) + "\" 0 \"cv_sas\"\n");
    Found f = discover();
    EXPECT_EQ(f.detected, (std::vector<unsigned>{0x0101}));
}

TEST_F(Machine, MissingFileGivesEmptyListAndNoMatchGivesNone) {
    state(kThree);
    Found none = discover();  // no path_to_inst written
    EXPECT_TRUE(none.listed);
    EXPECT_TRUE(none.handles.empty());
    // Now the file can be read but names no matching driver, and that gives a null list where the
    // absent file gave an empty one.
    write("path_to_inst", "\"/pci@0,0/net@2\" 0 \"e1000g\"\n");
    Found unrelated = discover();
    EXPECT_FALSE(unrelated.listed);
}

// The stand-in, except that the driver fails every PCI information request.
class NoPciInfo : public SolDeviceAccess {
public:
    std::FILE* openInstanceFile() override { return inner()->openInstanceFile(); }
    const char* deviceRoot() override { return inner()->deviceRoot(); }
    int openNode(const char* path) override { return inner()->openNode(path); }
    int ioctl(int fd, unsigned long request, void* arg) override {
        std::uint8_t* p = static_cast<std::uint8_t*>(arg);
        std::uint32_t opcode;
        // The frame starts at packet offset 28 and its opcode at frame offset 24, so the opcode is
        // read at 52.
        std::memcpy(&opcode, p + 28 + 24, 4);
        if (opcode != 0xF0010200u) return inner()->ioctl(fd, request, arg);
        // Byte 30 is the frame's status byte, 28 + 2. The ioctl itself still succeeds, so the
        // caller meets a failed command and not a refused request, which would end the run.
        p[30] = 7;
        return 0;
    }
    static SolDeviceAccess* inner() { return SolTestDeviceAccess::getInstance(); }
};

TEST_F(Machine, FailedPciInformationIsReportedAndTheControllerKept) {
    state(R"({"controllers":[{"libId":1},{"libId":2}]})");
    node("/pci@0,0/scsi@1", 0, 1);
    node("/pci@0,0/scsi@2", 0, 2);
    write("path_to_inst", "\"/pci@0,0/scsi@1\" 0 \"cv_sas\"\n\"/pci@0,0/scsi@2\" 0 \"cv_sas\"\n");
    NoPciInfo failing;
    SolDeviceAccess::install(&failing);
    Found f = discover();
    // Put back before `failing` goes out of scope, or the installed pointer would outlive its
    // object.
    SolDeviceAccess::install(SolTestDeviceAccess::getInstance());
    EXPECT_EQ(f.handles.size(), 2u);
    EXPECT_EQ(f.detected.size(), 2u);
    // One message for each controller, and neither is dropped for it.
    EXPECT_EQ(f.out, "CV_DRV_PCI_INFORMATION failed\nCV_DRV_PCI_INFORMATION failed\n");
}

TEST_F(Machine, FirmwareFaultsDoNotReachThePciInformation) {
    state(R"({"controllers":[{"libId":1}],"faults":[{"library":"0x0100","status":"0x800A"}]})");
    node("/pci@0,0/scsi@1", 0, 1);
    write("path_to_inst", "\"/pci@0,0/scsi@1\" 0 \"cv_sas\"\n");
    Found f = discover();
    EXPECT_EQ(f.detected.size(), 1u);
    EXPECT_EQ(f.out, "");
}

TEST_F(Machine, UnansweredControllerInformationLeavesTheControllerOut) {
    // The fault is bound to controller 1 and to the information opcode, so exploration still lists
    // both ids and only detection loses one.
    state(R"({"controllers":[{"libId":1},{"libId":2}],"faults":[{"opcode":"0x01010000","controller":1,"status":12}]})");
    node("/pci@0,0/a@1", 0, 1);
    node("/pci@0,0/b@2", 0, 2);
    write("path_to_inst", "\"/pci@0,0/a@1\" 0 \"cv_sas\"\n\"/pci@0,0/b@2\" 0 \"cv_sas\"\n");
    Found f = discover();
    EXPECT_EQ(f.handles.size(), 2u);
    EXPECT_EQ(f.detected.size(), 1u);
}

TEST_F(Machine, RefusedIoctlEndsTheRunWithStatus1) {
    state(R"({"controllers":[{"libId":1}]})");
    node("/pci@0,0/a@1", 0, 99);  // the driver knows no such controller
    write("path_to_inst", "\"/pci@0,0/a@1\" 0 \"cv_sas\"\n");
    EXPECT_EXIT(SolarisControllerExplorer::getInstance()->getControllerCount(), ::testing::ExitedWithCode(1),
                "ioctl error: No such device");
}

TEST(SolarisExplorer, DriverFieldMatchesWhole) {
    // Quotes around the name are optional, but the name must match from end to end: a longer name,
    // a shorter one or an unlisted prefix such as "x" is refused.
    struct {
        const char* field;
        bool matches;
    } rows[] = {{"\"cv_sas\"", true},      {"cv_sas", true},       {"\"icv_sas\"", true},
                {"\"icvraid_sas\"", true}, {"\"corv_sas\"", true}, {"\"cv_sas2\"", false},
                {"\"xcv_sas\"", false},    {"\"\"", false},        {"\"cv_sa\"", false}};
    for (auto& r : rows) EXPECT_EQ(SolarisControllerExplorer::isControllerDriver(r.field), r.matches) << r.field;
}

TEST(SolarisExplorer, FrameSetup) {
    std::uint8_t frame[64] = {};
    // 0xE7 has every bit set except 3 and 4, the direction field, so a change to any neighbouring
    // bit would show. Direction 6 becomes 2, and the byte ends as 0xF7.
    frame[16] = 0xE7;
    SolarisControllerExplorer::setupDCMDPkt(frame, 0xF0010200, 6, 112);  // direction taken modulo 4
    EXPECT_EQ(frame[7], 1);
    EXPECT_EQ(frame[16], (0xE7 & ~0x18) | (2 << 3));
    EXPECT_EQ(frame[20], 112);
    EXPECT_EQ(frame[24] | (frame[25] << 8) | (frame[26] << 16) | (unsigned(frame[27]) << 24), 0xF0010200u);
    std::uint8_t sge[8];
    SolarisControllerExplorer::setupDataXferfield(sge, 0x11223344, 112);
    // The address comes first, low byte first, and the length follows at offset 4.
    EXPECT_EQ(sge[0], 0x44);
    EXPECT_EQ(sge[4], 112);
}

TEST(SolarisExplorer, PciInformationIsNotOffered) {
    SolarisCtrlId id(5, 0);
    _CV_DRV_PCI_INFORMATION rec = {};
    EXPECT_EQ(ControllerDetectorDataProvider::getInstance()->getPciInfo(&id, &rec), 255);
}

}  // namespace
