// Asks the controller-access library for its controller list.
#ifndef TLCONTROLLEREXPLORER_H
#define TLCONTROLLEREXPLORER_H

#include "ControllerExplorer.h"

class TlControllerExplorer : public ControllerExplorer {
public:
    static TlControllerExplorer* getInstance();
    // The library's ids in the library's order (at most 16); null when the
    // list command fails or reports no controller.
    ControllerIdList* explore(ArrayList<CtVendorDeviceId*>* supported) override;
    ~TlControllerExplorer() override;

private:
    TlControllerExplorer() {}
};

#endif
