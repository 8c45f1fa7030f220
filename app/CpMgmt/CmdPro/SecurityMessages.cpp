// Messages of the drive-security commands: the controller's security key,
// key ids. (0x3611E, the reboot request, is the adapter module's.)
#include "VxMessageTable.h"

static const _Message kRows[] = {
    {0x31F05, "Key ID on Adapter-%d: %s\n"},
    {0x31F06, "Failed to get the Key ID on Adapter-%d\n"},
    {0x31F07, "Creation of Key ID on Adapter %d Successful\n"},
    {0x31F08, "Failed to Create the Key ID on Adapter %d \n"},
    {0x33508, "Key ID on Device(Encl-%s Slot-%d): %s\n"},
    {0x33509, "Failed to get the Key ID on Device (Encl-%s Slot-%d)\n"},
    {0x36101, "Encryption is disabled on adapter %d \n"},
    {0x36102, "FW already has Security key.  Can not create key but change Security key is possible. \n"},
    {0x36103, "FW does not have Security key, create Security key first. \n"},
    {0x36104, "KeyID must not exceed 256 characters. \n"},
    {0x36105, "Adapter %d: Operation successfully done.\n"},
    {0x36106,
     "%s is case-sensitive.  It must be between eight and thirty-two \ncharacters and contain at least one number, one "
     "lowercase letter, one \nuppercase letter and one non-alphanumeric character(e.g. < > @ +). \n"},
    {0x3610C, "Security key is not assigned, can not destroy. \n"},
    {0x3610D,
     "Performing this operation will result in data corruption or data lost, use -force option if you are sure to "
     "perform this operation. \n"},
    {0x3610E, "Unable to destroy Security Key on adapter %d \n"},
    {0x3610F, "Security key has been destroyed on adapter %d \n"},
    {0x36113, "Adapter %d: Operation failed.\n"},
    {0x36115, "Adapter %d: Security Key verification completed successfully.\n"},
    {0x36116, "Adapter %d: Security Key verification failed.\n"},
    {0x36118, "Unable to destroy Security Key as one or more secure VDs are present.\n"},
    {0x3611D, "External Key Management Server is not supported\n"},
    {0x3611F,
     "Neither External Key Management Client nor boot agent are availbale in the system.\n Hence the requested "
     "operation can not be performed.\n"},
    // A key the firmware's field cannot hold is refused, never cut: a cut
    // key would be another key. Named as in 0x36106.
    {0x36120, "%s must not exceed thirty-two characters. \n"},
    // A change that created the new key and then failed to replace the old
    // one leaves the adapter's keys in a state the user must look at.
    {0x36121,
     "Adapter %d: The new Security Key was created, but replacing the old key failed. Check the key state of the "
     "adapter before you rely on either key.\n"},
    // A key or pass phrase typed straight after its option and "=": named
    // by the option as typed, never by the value.
    {0x36122, "The value of -%s must not start with \"=\": put a blank after -%s and then the value. \n"},
};

static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
