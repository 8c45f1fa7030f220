// The block by which the logical-drive listings show one logical drive.
#ifndef LDDESCRIPTION_H
#define LDDESCRIPTION_H

class VirtualDisk;

// Prints the identification line ("Virtual Drive: n (Target Id: n)", with
// "Quicktier " before it for an SSD-cache drive) and the model's
// description text of the logical drive. False when the model gave no text
// (the logical drive's records could not be read).
bool printLdDescription(VirtualDisk* vd);

#endif
