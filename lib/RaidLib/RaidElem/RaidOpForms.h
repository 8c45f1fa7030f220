// The declaration forms made from a RAID-model operation list (AdapterOps.h
// and the lists beside it). Each row of such a list is
//   X(name, result, (parameters with names), (the same names as arguments))
// and one list gives, with these forms:
//   - the data interface's pure virtual operations (BREVANT_RAID_OP_PURE),
//   - the firmware data class's overrides (BREVANT_RAID_OP_OVERRIDE),
//   - the model element's forwarders (BREVANT_RAID_OP_DECLARE in its class;
//     its .cpp defines each one as a call of the data operation of the same
//     name with the row's arguments),
//   - the tests' stub, whose overrides answer a failure.
// Self-contained: the types of a row are those of the header that expands it.
#ifndef RAIDOPFORMS_H
#define RAIDOPFORMS_H

#define BREVANT_RAID_OP_PURE(name, result, params, args) virtual result name params = 0;
#define BREVANT_RAID_OP_OVERRIDE(name, result, params, args) result name params override;
#define BREVANT_RAID_OP_DECLARE(name, result, params, args) result name params;

#endif
