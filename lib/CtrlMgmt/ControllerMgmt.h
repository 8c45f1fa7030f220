// Controller management: explores the platform for controller ids and turns
// each into a typed Controller. The platform binding supplies the subclass
// and the getInstance body.
#ifndef CONTROLLERMGMT_H
#define CONTROLLERMGMT_H

#include "ArrayList.h"
#include "Controller.h"
#include "ControllerId.h"
#include "CtVendorDeviceId.h"

class ControllerDetectorDataProvider;
class DataProvider;

class ControllerMgmt {
public:
    // A new list of the controllers the platform can reach, or null.
    virtual ControllerIdList* explore() = 0;
    virtual ControllerList* detectAllControllers(ControllerIdList* ids) = 0;
    virtual Controller* detect(ControllerId* id) = 0;
    virtual ~ControllerMgmt();

    // The binding's instance (255: all controller families).
    static ControllerMgmt* getInstance(unsigned char type);

    // Appends the rows of `list` to the registry (which takes over the rows;
    // the caller keeps and frees the list object).
    static void registerVdIdList(ArrayList<CtVendorDeviceId*>* list);
    // Deletes the registry and its rows; nothing when there is none.
    static void deregisterVdIdList();
    static ArrayList<CtVendorDeviceId*>* getVdIdList() { return vdIdListPtr_; }

    // Null for a null or empty list; otherwise a new list (possibly empty) of
    // the controllers detect() yields, in id order.
    ControllerList* commonDetectAllControllers(ControllerIdList* ids);

protected:
    ControllerMgmt();

    // The detection steps shared by the bindings: detection data from
    // `cddp`, the detect chain, the factory, then `provider` attached.
    static Controller* commonDetect(ControllerId* id, ControllerDetectorDataProvider* cddp, DataProvider* provider);

private:
    static ArrayList<CtVendorDeviceId*>* vdIdListPtr_;
};

#endif
