// A controller as the controller-access library knows it: the id from the
// library's controller list, used in every later packet for it.
#ifndef TLCTRLID_H
#define TLCTRLID_H

#include "ControllerId.h"

class TlCtrlId : public ControllerId {
public:
    TlCtrlId(unsigned int ctrlId, unsigned char displayId) : ControllerId(displayId), ctrlId_(ctrlId) {}
    ~TlCtrlId() override;

    unsigned int getCtrlId() const { return ctrlId_; }

private:
    unsigned int ctrlId_;
};

#endif
