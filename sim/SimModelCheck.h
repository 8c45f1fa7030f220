// The whole model checked as firmware keeps it: a drive is in one place
// only (a row of one array, or a spare record), its state fits that place,
// the operations running fit their drive and logical drive, the members of
// a logical drive meet the mixing and security rules, and the sizes of
// arrays and spans are fixed and held by their drives.
//
// The simulator runs the check before it writes the state file
// (SimLibrary.cpp): a command that would leave a finding the machine did
// not have before is answered as a save that failed, and the file is not
// written. Families check their own part of the model (foreign
// configurations) by registering a part from their file:
//     const SimModelCheck::Part kCheck{&checkForeign};
#ifndef SIMMODELCHECK_H
#define SIMMODELCHECK_H

#include <string>
#include <vector>

#include "SimModel.h"

namespace tarnsim {

class SimModelCheck {
public:
    typedef std::vector<std::string> Findings;

    // What is wrong with the controller's model, one text each, naming
    // drives by device id and logical drives by target id (so that the same
    // fault reads the same before and after a command); empty when nothing
    // is.
    static Findings findings(const SimController& c);
    // Every controller's, each text after "controller <libId>: ".
    static Findings findings(const SimMachine& m);
    // The findings of `after` that `before` does not hold.
    static Findings added(const Findings& before, const Findings& after);

    typedef void (*PartFn)(const SimController& c, Findings& out);
    class Part {
    public:
        explicit Part(PartFn fn);
    };
};

}  // namespace tarnsim

#endif
