// One command for a controller: the kind of command, the caller's data
// buffer and, once Controller::execute has run, the controller's id.
#ifndef DPPARAMS_H
#define DPPARAMS_H

#include <cstdint>

#include "PrmType.h"

class ControllerId;

class DpParams {
public:
    explicit DpParams(std::uint8_t* buffer) : bufferPtr_(buffer), controllerIdPtr_(nullptr) {}
    virtual std::uint8_t getPrmType() = 0;  // enumPrmType
    virtual ~DpParams();

    std::uint8_t* getBufferPtr() const { return bufferPtr_; }
    ControllerId* getControllerId() const { return controllerIdPtr_; }
    void setControllerId(ControllerId* id) { controllerIdPtr_ = id; }

    DpParams(const DpParams&) = delete;
    DpParams& operator=(const DpParams&) = delete;

protected:
    std::uint8_t* bufferPtr_;        // not owned
    ControllerId* controllerIdPtr_;  // not owned
};

#endif
