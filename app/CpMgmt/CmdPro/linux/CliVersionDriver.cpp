// The driver block of -CliVersion on Linux: the driver's ioctl node.
#include "CliVersionCp.h"
#include "LinuxHostInfo.h"

int CliVersionCp::handleDriverVersion(CpController*) { return LinuxHostInfo::printDriverVersionByIoctl(); }
