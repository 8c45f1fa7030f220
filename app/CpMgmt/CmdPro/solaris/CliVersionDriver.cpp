// The driver block of -CliVersion on Solaris: the driver's version command.
#include <cstring>
#include <string>

#include "CliVersionCp.h"
#include "Controller.h"
#include "CpController.h"
#include "FwCalls.h"
#include "VxUtil.h"
#include "_CV_DRV_DRIVER_VERSION.h"
#include "apstring.h"

int CliVersionCp::handleDriverVersion(CpController* cpController) {
    // A null wrapper is passed on as a null controller instead of being dereferenced.
    Controller* controller = cpController != nullptr ? cpController->getController() : nullptr;
    _CV_DRV_DRIVER_VERSION block;
    // Only -1 stops the printing below, so the block is zeroed first: a read that fails with
    // another status and fills nothing then shows no leftover stack bytes.
    std::memset(&block, 0, sizeof block);
    const int status = fw::read<FwCmd::kDrvGetVersion>(controller, block);
    if (status == -1) {
        PRINT_MESSAGE(0x1, "Command not supported.\n");
        return -1;
    }
    PRINT_MESSAGE(0x2);
    printTitle("\t\tDRIVER VERSION:");
    const std::string name = "Driver Name : " + fieldText(block.driverName, sizeof block.driverName) + "\n";
    PRINT_MESSAGE(0x1, name.c_str());
    const std::string version = "Driver Version : " + fieldText(block.driverVersion, sizeof block.driverVersion) + "\n";
    PRINT_MESSAGE(0x1, version.c_str());
    // A status other than 0 and -1 reaches the caller even though the texts were printed.
    return status;
}
