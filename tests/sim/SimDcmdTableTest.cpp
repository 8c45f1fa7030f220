// The command families' registered rows: each opcode once, and each one the
// program's opcode table names (an opcode it does not name is refused
// before any family sees it).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "FwCommands.h"
#include "OpcodeTables.h"
#include "SimDcmdTable.h"
#include "SimTestSupport.h"

using tarnsim::SimDcmdTable;

TEST(SimDcmdTable, EveryFamilyRowIsOneOpcodeOfTheProgramsTable) {
    EXPECT_TRUE(SimDcmdTable::repeated().empty()) << "an opcode registered by two families";
    const std::vector<SimDcmdTable::Row> rows = SimDcmdTable::rows();
    ASSERT_FALSE(rows.empty());
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.opcode);
        const OpcodeTables::Row* row = OpcodeTables::findDcmd(r.opcode);
        if (!row) row = OpcodeTables::findPrivate(r.opcode);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(r.handler, nullptr);
        EXPECT_EQ(SimDcmdTable::find(r.opcode)->handler, r.handler);
        // A list's count lies within what the opcode moves (its header for
        // lists of the caller's length).
        if (r.count.width) {
            EXPECT_LE(r.count.at + r.count.width, row->length);
        }
    }
}

namespace {

// The firmware commands the program can send that the simulator does not
// carry out yet: each answers status 1 (not supported at this time). A
// command a family starts to carry out leaves this list.
const std::uint32_t kNotModelled[] = {
    FwCmd::kCtrlAlarmOp05,
    FwCmd::kCtrlEventOp05,
    FwCmd::kCtrlSetTimeSecs,
    FwCmd::kCtrlClearTtyLog,
    FwCmd::kCtrlGetTtyLog,
    FwCmd::kCtrlGetTtyBbu,
    FwCmd::kCtrlDisableTtyBbu,
    FwCmd::kCtrlEnableTtyBbu,
    FwCmd::kCtrlDisableTtyBbuThisBoot,
    FwCmd::kCtrlBiosOp03,
    FwCmd::kCtrlBiosOp04,
    FwCmd::kPrvCtrlDefaultsOpE1,
    FwCmd::kCtrlMfcOp0101,
    FwCmd::kPrvMfcOp0182,
    FwCmd::kCtrlMfcDefaultsOp03,
    FwCmd::kCtrlMfcDefaultsOp04,
    FwCmd::kPrvMfcOp0382,
    FwCmd::kPrvMfcOp0383,
    FwCmd::kCtrlMfcOp0384,
    FwCmd::kCtrlMfcOp0385,
    FwCmd::kPrvMfcOp0482,
    FwCmd::kPrvSetOemInfo,
    FwCmd::kPrvOemOp8483,
    FwCmd::kCtrlSetGasGauge,
    FwCmd::kCtrlOpenFlash,
    FwCmd::kCtrlDownloadFlash,
    FwCmd::kCtrlFlash,
    FwCmd::kCtrlCloseFlash,
    FwCmd::kCtrlStartIoMetrics,
    FwCmd::kCtrlGetIoMetrics,
    FwCmd::kPdRecoverLocked,
    FwCmd::kPdReprovision,
    FwCmd::kPdSpinOp01,
    FwCmd::kPdStartSecureErase,
    FwCmd::kPdStopSecureErase,
    FwCmd::kLdOp0A01,
    FwCmd::kLdOp0A02,
    FwCmd::kLdGetPinnedCacheList,
    FwCmd::kLdClearPinnedCache,
    FwCmd::kLdGetSnapshotInfo,
    FwCmd::kLdGetViewInfo,
    FwCmd::kLdGetViewList,
    FwCmd::kEnclOp02,
    FwCmd::kPdpmGetData,
    FwCmd::kDrvGetVersion,
    FwCmd::kDrvGetPciInfo,
    FwCmd::kDrvOp0103,
    FwCmd::kDrvOp0201,
    FwCmd::kDrvOp0202,
    FwCmd::kDrvOp0203,
    FwCmd::kDrvOp0402,
};

bool notModelled(std::uint32_t opcode) {
    return std::find(std::begin(kNotModelled), std::end(kNotModelled), opcode) != std::end(kNotModelled);
}

}  // namespace

TEST(SimDcmdTable, EveryCommandOfTheProgramIsAnsweredOrListedAsNotModelled) {
    for (const FwCmd::Command& c : FwCmd::kCommands) {
        SCOPED_TRACE(c.name);
        const bool answered = SimDcmdTable::find(c.opcode) != nullptr;
        EXPECT_NE(answered, notModelled(c.opcode))
            << (answered ? "answered, and listed as not modelled" : "neither answered nor listed as not modelled");
    }
    for (std::uint32_t op : kNotModelled) EXPECT_NE(FwCmd::find(op), nullptr) << std::hex << op;
}

TEST(SimDcmdTable, CommandsNotModelledAnswerNotSupported) {
    simtest::SimDir dir;
    for (const FwCmd::Command& c : FwCmd::kCommands) {
        if (!notModelled(c.opcode)) continue;
        SCOPED_TRACE(c.name);
        const std::uint8_t direction = static_cast<std::uint8_t>((c.direction >> 3) & 3u);
        // The frame the list gives (a caller length of 16 where it gives none).
        const std::uint32_t length = c.rule == FwCmd::kCaller && c.length == 0 ? 16 : c.length;
        EXPECT_EQ(simtest::dcmd(0, c.opcode, direction, length).status, 1u);
    }
}
