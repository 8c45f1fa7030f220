// One detected RAID controller: its platform id, the type ids of every
// class level it belongs to, and the data providers that execute its
// commands. execute() is the single way to the hardware.
#ifndef CONTROLLER_H
#define CONTROLLER_H

#include "ArrayList.h"
#include "ControllerDetectMethod.h"
#include "ControllerTypeList.h"
#include "OstString.h"
#include "_CV_DRV_PCI_INFORMATION.h"

class ControllerId;
class ControllerDetectMethodList;
class DataProvider;
class DpParams;

typedef ArrayList<DataProvider*> DPList;

class Controller {
public:
    virtual unsigned short getControllerType();
    virtual ControllerTypeList* getControllerTypeList();
    virtual string& toString() = 0;
    virtual ControllerId* getControllerId();
    virtual void deleteSelf();
    virtual unsigned char getStartDisplayId() const = 0;
    virtual string getOemName() const = 0;
    virtual ~Controller() = 0;

    // Ignored once 32 types are listed.
    void addControllerType(unsigned short type);
    void addDataProvider(DataProvider* provider);
    // Stamps the command with this controller's id and hands it to the first
    // provider that supports its kind; -1 when none does.
    int execute(DpParams* params);
    // 255 without a detector data provider; otherwise the provider's status,
    // the caller's record written only on 0.
    unsigned char getPciInfo(_CV_DRV_PCI_INFORMATION* out);

    static void registerDetectMethod(const ControllerDetectMethod& method);
    static void deregisterDetectMethod();
    static unsigned short detect(CddpData* data);
    static void setdisplayIdOffset(unsigned char offset) { displayIdOffset = offset; }
    static unsigned char getdisplayIdOffset() { return displayIdOffset; }

    static unsigned short controllerType_;

    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

protected:
    explicit Controller(ControllerId* id);

    ControllerTypeList typeList_;
    ControllerId* controllerIdPtr_;  // not owned
    DPList* dpListPtr_;              // owned list; providers not owned
    _CV_DRV_PCI_INFORMATION pciInfo_;

    static ControllerDetectMethodList* detectMethodListPtr_;
    static unsigned char displayIdOffset;
};

typedef ArrayList<Controller*> ControllerList;

#endif
