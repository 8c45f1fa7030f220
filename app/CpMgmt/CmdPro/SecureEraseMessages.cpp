// Messages of securing logical drives (-LDMakeSecure), the instant secure
// erase of drives (-PDInstantSecureErase) and the secure erase of drives
// and logical drives (-SecureErase). The shared ones (0x33005, 0x32001,
// 0x32004, 0x32005, 0x3501A, 0x35017, 0x36017, 0x3610D, the live display's
// headings) live with the commands that first used them.
#include "VxMessageTable.h"

// The texts of -SecureErase come in a drive set (0x336xx) and a logical-drive set (0x370xx). Drive
// rows take the enclosure as a string, which SecureEraseCp gets from getEnclIdStr, and the slot as
// a number. 0x33612, 0x33613, 0x37011 and 0x37012 take no adapter number, so their arguments start
// one place earlier. 0x37012 is given the logical drive's number twice: drive 3 at 40 percent
// after 600 seconds reads "VD #3 (target id #3) Completed 40% in 10 Minutes", with %% giving the
// single percent sign. 0x3360D also reports a drive whose state could not be read.
static const _Message kRows[] = {
    {0x36109, "\nUnable to secure specified LD. \n"},
    {0x3610A, "\nMaking LD secure is successfully done. \n"},
    {0x3610B, "\nMaking LD Secure is not allowed. \n"},
    {0x36123, "\nThe LD is already secured. \n"},
    {0x36110, "Adapter %d: Secure Erase is not allowed on device at Enclosure - %s, Slot - %d. \n"},
    {0x36111, "Adapter %d: Pd Secure Erase is successfully done on device at Enclosure - %s, Slot - %d.\n"},
    {0x36112, "Adapter %d: Pd Secure Erase failed on device at Enclosure - %s, Slot - %d.\n"},
    {0x3611A, "This option is deprecated So please use PdInstantSecureErase option.\n "},
    {0x3360B,
     "Adapter: %d: Physical Device at EnclId-%s SlotId-%d is not in appropriate state to start the requested "
     "operation\n"},
    {0x3360D, "Adapter: %d: Failed to start Secure Erase on Physical Device at EnclId-%s SlotId-%d \n"},
    {0x3360E, "Adapter: %d: Failed to stop Secure Erase on Physical Device at EnclId-%s SlotId-%d \n"},
    {0x3360F, "Adapter %d: Secure Erase is started on Physical Device at EnclId-%s SlotId-%d.\n"},
    {0x33610, "Adapter %d: Secure Erase is stopped on Physical Device at EnclId-%s SlotId-%d.\n"},
    {0x33611, "Adapter: %d: Failed to get Secure Erase progress on Physical Device at EnclId-%s SlotId-%d \n"},
    {0x33612, "Secure Erase is not in progress on Device(Encl-%s Slot-%d)\n"},
    {0x33613, "Secure Erase Progress on Device at Enclosure %s, Slot %d Completed %d%% in %d Minutes.\n"},
    {0x33614, "Adapter: %d: Secure Erase can not be stopped on Physical Device at EnclId-%s SlotId-%d \n"},
    {0x33615, "\n      Secure Erase progress on physical drives...\n\n\r"},
    {0x3700A, "Adapter: %d: Virtual Drive %d is not in appropriate state to start the requested operation\n"},
    {0x3700B, "Adapter: %d: Failed to start Secure Erase on Virtual Drive %d \n"},
    {0x3700C, "Adapter: %d: Failed to start Secure Erase on Virtual Drive %d \n"},
    {0x3700D, "Adapter %d: Secure Erase is started on Virtual Drive %d.\n"},
    {0x3700E, "Adapter: %d: Secure Erase can not be stopped on Virtual Drive %d \n"},
    {0x3700F, "Adapter: %d: Failed to stop Secure Erase on Virtual Drive %d \n"},
    {0x37010, "Adapter %d: Secure Erase is stopped on Virtual Drive %d.\n"},
    {0x37011, "Secure Erase on VD #%d is not in progress.\n"},
    {0x37012, "Secure Erase on VD #%d (target id #%d) Completed %d%% in %d Minutes.\n"},
    {0x37013, "Adapter: %d: Failed to get Secure Erase progress on Virtual Drive %d \n"},
};

// Nothing else here uses this object; constructing it is what hands the rows over. It must stay
// below kRows, whose size gives the count, 28 at present. The rows are not in id order: 0x36123
// stands before 0x36110.
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
