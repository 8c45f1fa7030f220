// Messages of the one-shot controller commands (shutdown, cache flush,
// diagnostic) and of the controller firmware flash.
#include "VxMessageTable.h"

static const _Message kRows[] = {
    {0x31F03, "Adapter %d: ShutDown Successfully\n"},
    {0x31F04, "Adapter %d: Failed to ShutDown\n"},
    {0x31200, "Cache Flush is successfully done on adapter %d.\n"},
    {0x31201, "Cache Flush failed on adapter %d.\n"},
    {0x31601, "Performing Diagnostic on Controller %d.\n It will take %ld seconds to complete. Please wait...\n"},
    {0x31602, "Diagnostic Completed on Controller %d.\n"},
    {0x31603, "Error Occured when Performing Diagnostic on Controller %d.\nPlease view event log for details.\n"},
    {0x31604, "\nFailed to Start Diagnostic on Controller %d\n"},
    {0x31605, "Running Diagnostics on Controller %d for more than 180 Seconds\ncan result in driver disconnect.\n"},
    {0x31800, "ERROR: Failed to Validate The Image File %s. Stop!!!\n"},
    {0x31802, "ERROR: The image file is invalid and could not be flashed to the controller!!!\n"},
    {0x31803, "ERROR: Failed to get controller information! Stop!!!\n"},
    {0x31804, "FW version on the controller: %s \n"},
    {0x31805, "FW version of the image file: %s \n"},
    {0x31806, "Package version on the controller: %s \n"},
    {0x31807, "Package version of the image file: %s \n"},
    {0x31808,
     "ERROR: The image file has older version than or same as that on the \n       controller. The controller is "
     "not flashed.\n\n"},
    {0x31809, "Firmware Failed to Allocate Memory for Flash. Stop!!!\n"},
    {0x3180A, "Flash download is already in progress. Stop!!!\n"},
    {0x3180B, "Failed to open flash. Stop!!!\n"},
    {0x3180C, "ERROR: Failed to Download Flash. Stop!!!\n"},
    {0x3180D, "Flashing image to adapter...\n"},
    {0x3180E, "Firmware Failed to FLASH flash. Stop!!!\n"},
    {0x3180F, "Adapter %d: Flash Completed.\n"},
    {0x31810,
     "ERROR: The image file is incomplete or damaged: its components do not fill it exactly. It is not "
     "flashed.\n"},
};
static VxMessageTable gControllerServiceMessages(kRows, sizeof kRows / sizeof kRows[0]);
