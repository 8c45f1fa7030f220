// The manufacturing defaults (SimMfcDefaults.cpp).
//
// State file: `mfcDefaults` of each controller, written when a field is
// kept: the fields of the record by name, as the firmware record names them
// (`backgroundRate`, `stripeSize`, `alarmDisable`, `maxLdsPerArray`, ...); a
// field left out keeps the built-in value: the controller's SAS address and
// the factory's values (those a new controller's properties start from).
#ifndef SIMMFCDEFAULTS_H
#define SIMMFCDEFAULTS_H

#include "SimModel.h"

namespace tarnsim {

struct SimMfcDefaults {
    // The fields the host wrote, by name.
    SimFieldValues values;

    // The 72-byte record.
    static Bytes record(const SimController& c);
};

}  // namespace tarnsim

#endif
