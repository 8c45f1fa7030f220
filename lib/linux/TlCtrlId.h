// A controller as the controller-access library knows it: the id from the
// library's controller list, used in every later packet for it.
#ifndef TLCTRLID_H
#define TLCTRLID_H

#include <string>

#include "ControllerId.h"

class TlCtrlId : public ControllerId {
public:
    TlCtrlId(unsigned int ctrlId, unsigned char displayId) : ControllerId(displayId), ctrlId_(ctrlId) {}
    ~TlCtrlId() override;

    unsigned int getCtrlId() const { return ctrlId_; }
    // "ctrl" and the library's controller id.
    std::string lockName() const override { return "ctrl" + std::to_string(ctrlId_); }

    // An id the controller list names a second time: the same controller,
    // which is detected only once.
    void markRepeat() { repeat_ = true; }
    bool isRepeat() const { return repeat_; }

private:
    unsigned int ctrlId_;
    bool repeat_ = false;
};

#endif
