// Library-based management of the firmware-interface controllers.
#ifndef TLTDXCONTROLLERMGMT_H
#define TLTDXCONTROLLERMGMT_H

#include "TlControllerMgmt.h"

// Adds no behaviour of its own: it fixes the kind to kKindTdx, with which the base class explores
// and detects.
class TlTdxControllerMgmt : public TlControllerMgmt {
public:
    static TlTdxControllerMgmt* getInstance();
    ~TlTdxControllerMgmt() override;

private:
    TlTdxControllerMgmt() : TlControllerMgmt(kKindTdx) {}
};

#endif
