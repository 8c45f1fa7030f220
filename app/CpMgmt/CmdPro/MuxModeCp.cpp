/*
 * Shows or sets the mode of an adapter's multiplexed connectors. After opening the adapter,
 * process reads the connector count and turns the selection into a list of connector numbers. The
 * show form reads and prints each mode and returns; the set form puts the same mode on each listed
 * connector between beginMuxModeUpdate and endMuxModeUpdate. The first failing call ends the
 * command with its status. The object keeps no state.
 */
#include "MuxModeCp.h"

#include <vector>

#include "Adapter.h"
#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "TokenIds.h"
#include "CpRegistration.h"
#include "MuxModeParsedObject.h"
#include "VxUtil.h"

static CpRegistration<MuxModeCp> gMuxModeCpReg;

namespace {

// The connectors a command addresses: all of them, or the list as given.
std::vector<U8> connectorsOf(const MuxModeParsedObject& po, U8 count) {
    std::vector<U8> out;
    // The marker is looked for in the first entry only. With a count of 2 it gives 0 and 1;
    // otherwise the numbers are taken as typed, in their order and with repeats.
    if (po.getMuxNo(0) == MuxModeParsedObject::kAllConnectors) {
        for (U8 i = 0; i < count; ++i) {
            out.push_back(i);
        }
        return out;
    }
    for (unsigned char i = 0; i < po.getMuxCount(); ++i) {
        out.push_back(po.getMuxNo(i));
    }
    return out;
}

// The numbers must match those in GetDispString, which names the modes read back from the adapter.
U8 modeOf(unsigned short option) {
    switch (option) {
        case TOKEN_INTERNAL:
            return 1;
        case TOKEN_EXTERNAL:
            return 2;
        case TOKEN_AUTO:
            return 3;
        default:
            return 0;  // no mode: every set refuses it
    }
}

}  // namespace

const char* MuxModeCp::GetDispString(int mode) {
    switch (mode) {
        case 1:
            return "Internal";
        case 2:
            return "External";
        case 3:
            return "Auto";
        default:
            return "";
    }
}

bool MuxModeCp::changesController(const ParsedObject& po) { return po.getTokenId() != TOKEN_ADPGETCONNECTORMODE; }

int MuxModeCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    MuxModeParsedObject* po = opening.parsedObject<MuxModeParsedObject>("MuxModeParsedObject");
    if (po == nullptr) return -1;
    if (opening.open(CpOpening::kInitIgnored) != 0) {
        return -1;
    }
    Adapter* adapter = opening.getAdapter();
    U8 count = 0;
    int status = adapter->getMuxCount(&count);
    if (status != 0) {
        PRINT_MESSAGE(0x36012, displayId);
        return status;
    }
    // The count was read, but without connectors there is nothing to show or set, so this is a
    // failure of its own.
    if (count == 0) {
        PRINT_MESSAGE(0x36036, displayId);
        return -1;
    }
    PRINT_MESSAGE(0x36015, displayId, static_cast<int>(count));
    const std::vector<U8> connectors = connectorsOf(*po, count);

    if (po->getTokenId() == TOKEN_ADPGETCONNECTORMODE) {
        for (U8 connector : connectors) {
            U8 mode = 0;
            status = adapter->getMuxMode(&mode, connector);
            if (status != 0) {
                PRINT_MESSAGE(0x3600E, displayId);
                return status;
            }
            // Printed as each mode is read, so when a later connector fails, the earlier ones have
            // already been shown.
            PRINT_MESSAGE(0x3600F, displayId, static_cast<int>(connector), GetDispString(mode));
        }
        return 0;
    }

    status = adapter->beginMuxModeUpdate();
    if (status != 0) {
        PRINT_MESSAGE(0x36012, displayId);
        return status;
    }
    const U8 mode = modeOf(po->getSubOpt());
    for (U8 connector : connectors) {
        status = adapter->setMuxMode(mode, connector);
        if (status != 0) {
            PRINT_MESSAGE(0x36011, displayId);
            return status;
        }
    }
    // Reached only when every listed connector accepted the mode, so the success message below
    // speaks for all of them.
    status = adapter->endMuxModeUpdate();
    if (status != 0) {
        PRINT_MESSAGE(0x36012, displayId);
        return status;
    }
    PRINT_MESSAGE(0x36010, displayId);
    PRINT_MESSAGE(0x3611E);
    return 0;
}
