// Messages of the commands that create logical drives (-CfgLdAdd,
// -CfgSpanAdd and the creation steps they share with the other creation
// commands). 0x35089, the spin-up messages, 0x33005, 0x33405, 0x32005 and
// 0x36017 are shared with other commands and live with them.
#include "VxMessageTable.h"

static const _Message kRows[] = {
    {0x35051, "Mix of configured and unconfigured drives are not possible.\n"},
    {0x35052,
     "The specified physical disk does not have the appropriate attributes to complete \nthe requested command.\n"},
    {0x35053, "Pd count is not consistent with Array.\n"},
    {0x35054, "Slicing is not supported for Spanning.\n"},
    {0x35055, "Drives are not consistent with configured Array.\n"},
    {0x35056, "Unable to get Pd List pointer. \n"},
    {0x35057, "Invalid Pd List.\n"},
    {0x35058, "Unable to find Disk Group.\n"},
    {0x35059, "Unable to find Array.\n"},
    {0x3505a, "Drives are not consistent with Disk Group.\n"},
    {0x3505b, "Free space not found.\n"},
    {0x3505c, "Free space is not consistent on Arrays.\n"},
    {0x35071, "\nDevice at [%s : %d] is not Disk\n"},
    {0x35073, "\nAdapter %d: Configure Adapter Failed\n"},
    {0x35074, "\nAdapter %d: Configured the Adapter!!\n"},
    {0x35076, "\nAdapter %d: Slicing spanned arrays is not supported on this adapter\n"},
    {0x35077, "\nAt least two arrays must be specified to configure spanned VD.\n"},
    {0x35078, "\nConfiguration is currently not possible on adapter %d.\n"},
    {0x3507a, "Adapter %d: Created VD %d\n"},
    {0x3507b, "\nAdapter %d: The VD was created; only setting its hot spare failed\n"},
    {0x35088, "Encryption Type does not match with existing VD(s) on the Disk Group \n"},
    {0x36043,
     "Adapter %d: This configuration shall not be backwards compatible to systems that only supports 16 VDs per disk "
     "group.\n"},
    {0x36067, "Failed while adding the configuration to OS.\n"},
};
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
