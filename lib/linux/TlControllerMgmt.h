// Controller management through the controller-access library.
#ifndef TLCONTROLLERMGMT_H
#define TLCONTROLLERMGMT_H

#include "ControllerMgmt.h"

class TlControllerMgmt : public ControllerMgmt {
public:
    static const unsigned char kKindTdx = 0;
    static const unsigned char kKindReserved = 1;

    explicit TlControllerMgmt(unsigned char mgmtType);
    ControllerIdList* explore() override;
    ControllerList* detectAllControllers(ControllerIdList* ids) override;
    Controller* detect(ControllerId* id) override;
    ~TlControllerMgmt() override;

    // 0 or 255: the firmware-interface instance; 1: a message and null;
    // anything else: null.
    static ControllerMgmt* getInstance(unsigned char type);

protected:
    unsigned char mgmtType_;
};

#endif
