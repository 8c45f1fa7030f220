// Attaches the test process to the simulated controllers of one state file:
// the simulated access library is placed in the run's directory, which
// becomes the working directory, and the controllers are discovered through
// the program's own controller management. The controllers' host locks
// live in the run's directory too (unless BREVANT_LOCK_DIR is set).
#ifndef TDXSIMATTACH_H
#define TDXSIMATTACH_H

#include <string>

#include "CliHarness.h"
#include "Controller.h"
#include "ControllerId.h"

class TdxSimAttach {
public:
    explicit TdxSimAttach(clitest::CliRun& run);
    ~TdxSimAttach();
    TdxSimAttach(const TdxSimAttach&) = delete;
    TdxSimAttach& operator=(const TdxSimAttach&) = delete;

    unsigned count() const;
    Controller* controller(unsigned index) const;

private:
    std::string previousDir_;
    bool movedLock_ = false;
    ControllerIdList* ids_ = nullptr;
    ControllerList* controllers_ = nullptr;
};

#endif
