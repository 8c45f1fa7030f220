// Figures of the simulated controller that must agree with each other: the
// factory defaults stay the factory's when the properties change, one
// controller has one serial number, a link-speed change waits for the
// restart it asks for, a drive counts its sizes in its own sectors, an
// absent alarm is off, and what the permission bits allow the firmware
// carries out.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "FwCommands.h"
#include "SimStateStore.h"
#include "SimTestSupport.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_CTRL_PROP.h"
#include "_CV_LD_ALLOWED_OPS.h"
#include "_CV_MFC_DEFAULTS.h"
#include "_CV_MFC_MFG.h"
#include "_CV_PD_INFO.h"

using namespace simtest;

namespace {

// The state is read afresh by the next command.
void writeState(const SimDir& dir, const std::string& json) {
    dir.write(dir.state(), json);
    tarnsim::SimStateStore::forgetCache();
}

}  // namespace

TEST(SimFigures, FactoryDefaultsStayTheFactorysWhenThePropertiesChange) {
    SimDir dir;
    const std::size_t rate = offsetof(_CV_MFC_DEFAULTS, backgroundRate);
    const std::size_t flush = offsetof(_CV_MFC_DEFAULTS, flushTime);
    const std::size_t coercion = offsetof(_CV_MFC_DEFAULTS, coercion);
    const std::size_t maxLds = offsetof(_CV_MFC_DEFAULTS, maxLdsPerArray);
    Reply builtIn = read(0, FwCmd::kCtrlGetMfcDefaults);
    ASSERT_EQ(builtIn.status, 0u);
    writeState(dir, R"({"controllers": [{"libId": 0,
        "properties": {"bgiRate": 77, "rebuildRate": 90, "cacheFlushInterval": 9, "coercionMode": 0}}]})");
    Reply changed = read(0, FwCmd::kCtrlGetMfcDefaults);
    ASSERT_EQ(changed.status, 0u);
    EXPECT_EQ(changed.data, builtIn.data) << "the current properties are no factory default";
    EXPECT_EQ(changed.data[rate], 30);
    EXPECT_EQ(changed.data[flush], 4);
    EXPECT_EQ(changed.data[coercion], 2);
    // Coded 0 for 16 logical drives per array (1 for 64), while the
    // controller information counts them.
    EXPECT_EQ(changed.data[maxLds], 0);
    Reply info = read(0, FwCmd::kCtrlGetInfo);
    EXPECT_EQ(info.data[offsetof(_CV_CTRL_INFO, maxLdsPerArray)], 16);
}

TEST(SimFigures, OneControllerHasOneSerialNumber) {
    SimDir dir;
    for (const char* state :
         {R"({"controllers": [{"libId": 0}]})", R"({"controllers": [{"libId": 0, "serialNo": "TS8I99999Q"}]})"}) {
        SCOPED_TRACE(state);
        writeState(dir, state);
        const std::string info = text(read(0, FwCmd::kCtrlGetInfo).data, offsetof(_CV_CTRL_INFO, serialNo), 32);
        const std::string mfg = text(read(0, FwCmd::kCtrlGetMfcMfg).data, offsetof(_CV_MFC_MFG, sn), 16);
        EXPECT_FALSE(info.empty());
        EXPECT_EQ(mfg, info);
    }
    writeState(dir, R"({"controllers": [{"libId": 0, "boardSerial": "SV41203577"}]})");
    EXPECT_EQ(text(read(0, FwCmd::kCtrlGetMfcMfg).data, offsetof(_CV_MFC_MFG, sn), 16), "SV41203577")
        << "a board serial of its own is kept";
}

TEST(SimFigures, LinkSpeedChangeShowsAfterTheRestart) {
    SimDir dir;
    const std::size_t speed = offsetof(_CV_CTRL_INFO, pciLinkSpeed);
    ASSERT_EQ(read(0, FwCmd::kCtrlGetInfo).data[speed], 3);
    EXPECT_EQ(read(0, FwCmd::kCtrlSetPciLinkSpeed, 0, refWord(2)).status, 89u) << "reset required";
    EXPECT_EQ(read(0, FwCmd::kCtrlGetInfo).data[speed], 3) << "the link runs at the old speed until the restart";
    EXPECT_EQ(read(0, FwCmd::kCtrlSetPciLinkSpeed, 0, refWord(2)).status, 89u) << "still waiting";
    std::vector<std::uint8_t> restart(12, 0);
    restart[1] = 1;
    EXPECT_EQ(read(0, FwCmd::kCtrlShutdown, 0, restart).status, 0u);
    EXPECT_EQ(read(0, FwCmd::kCtrlGetInfo).data[speed], 2);
    EXPECT_EQ(read(0, FwCmd::kCtrlSetPciLinkSpeed, 0, refWord(2)).status, 0u) << "the speed in use";

    // Asking for the speed in use again drops a change still waiting.
    EXPECT_EQ(read(0, FwCmd::kCtrlSetPciLinkSpeed, 0, refWord(1)).status, 89u);
    EXPECT_EQ(read(0, FwCmd::kCtrlSetPciLinkSpeed, 0, refWord(2)).status, 0u);
    EXPECT_EQ(read(0, FwCmd::kCtrlShutdown, 0, restart).status, 0u);
    EXPECT_EQ(read(0, FwCmd::kCtrlGetInfo).data[speed], 2);
}

TEST(SimFigures, DriveSizesCountTheDrivesOwnSectors) {
    SimDir dir;
    // 600 GiB and a bit, in 512-byte and in 4096-byte sectors.
    writeState(dir, R"({"controllers": [{"libId": 0, "drives": [
        {"deviceId": 20, "slot": 0, "rawBlocks": 1258291200, "blockSize": 512},
        {"deviceId": 21, "slot": 1, "rawBlocks": 157286400, "blockSize": 4096}]}]})");
    const struct {
        std::uint16_t device;
        std::uint64_t raw, nonCoerced, coerced;
    } cases[] = {
        // 512 MiB kept back, then whole GiB.
        {20, 1258291200, 1258291200 - 1048576, 1257242624 / 2097152 * 2097152},
        {21, 157286400, 157286400 - 131072, 157155328 / 262144 * 262144},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.device);
        Reply pd = read(0, FwCmd::kPdGetInfo, 0, refWord(k.device));
        ASSERT_EQ(pd.status, 0u);
        EXPECT_EQ(u64(pd.data, offsetof(_CV_PD_INFO, rawSize)), k.raw);
        EXPECT_EQ(u64(pd.data, offsetof(_CV_PD_INFO, nonCoercedSize)), k.nonCoerced);
        EXPECT_EQ(u64(pd.data, offsetof(_CV_PD_INFO, coercedSize)), k.coerced);
    }
}

TEST(SimFigures, AnAbsentAlarmIsOff) {
    SimDir dir;
    const std::size_t alarm = offsetof(_CV_CTRL_PROP, alarmEnable);
    const std::size_t inInfo = offsetof(_CV_CTRL_INFO, properties) + alarm;
    EXPECT_EQ(read(0, FwCmd::kCtrlGetProp).data[alarm], 1);
    EXPECT_EQ(read(0, FwCmd::kCtrlGetInfo).data[inInfo], 1);
    writeState(dir, R"({"controllers": [{"libId": 0, "alarmPresent": false}]})");
    EXPECT_EQ(read(0, FwCmd::kCtrlGetProp).data[alarm], 0);
    EXPECT_EQ(read(0, FwCmd::kCtrlGetInfo).data[inInfo], 0);
    EXPECT_EQ(read(0, FwCmd::kCtrlGetAlarm).status, 34u);
}

TEST(SimFigures, ConsistencyCheckIsAllowedOnlyWhenTheFirmwareStartsIt) {
    SimDir dir;
    // Logical drive 1 of the built-in machine is a redundant optimal one.
    const std::uint32_t startCc = 1u << _CV_LD_ALLOWED_OPS::startCC;
    const Reply before = read(0, FwCmd::kLdGetAllowedOps, 0, refWord(1));
    ASSERT_EQ(before.status, 0u);
    ASSERT_NE(u32(before.data, 0) & startCc, 0u);

    std::string state = dir.read(dir.state());
    nlohmann::json j = nlohmann::json::parse(state);
    for (nlohmann::json& ld : j["controllers"][0]["logicalDrives"])
        if (ld["targetId"] == 1) ld["operations"] = {{"recon", 100}};
    writeState(dir, j.dump());
    EXPECT_EQ(u32(read(0, FwCmd::kLdGetAllowedOps, 0, refWord(1)).data, 0) & startCc, 0u)
        << "no check while a reconstruction runs";
    Reply info = read(0, FwCmd::kLdGetInfo, 0, refWord(1));
    const std::uint16_t seq = u16(info.data, 2);
    EXPECT_NE(read(0, FwCmd::kLdStartCc, 0, refWord(1u | (static_cast<std::uint32_t>(seq) << 16))).status, 0u)
        << "and the firmware refuses it";
}
