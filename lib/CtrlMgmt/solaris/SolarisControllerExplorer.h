// Finds the controllers through the device-instance file and opens each
// controller's control node.
#ifndef SOLARISCONTROLLEREXPLORER_H
#define SOLARISCONTROLLEREXPLORER_H

#include <cstdint>

#include "ArrayList.h"
#include "ControllerExplorer.h"

typedef ArrayList<int> CtrlHandleList;

class SolarisControllerExplorer : public ControllerExplorer {
public:
    static SolarisControllerExplorer* getInstance();

    // Null without a registry or when no controller line was found; an empty
    // list when the device-instance file cannot be read.
    ControllerIdList* explore(ArrayList<CtVendorDeviceId*>* supported) override;
    ~SolarisControllerExplorer() override;

    // Scans the device-instance file, opens the control nodes and returns
    // how many were opened; -1 when the file cannot be opened.
    int getControllerCount();

    // Fills a zeroed 64-byte frame for a driver or firmware command.
    static void setupDCMDPkt(std::uint8_t* frame, std::uint32_t opcode, std::uint8_t direction, std::uint32_t length);
    // One 32-bit scatter-gather entry.
    static void setupDataXferfield(std::uint8_t* entry, std::uint32_t address, std::uint32_t length);
    // The ioctl result; a negative one ends the run.
    static int issueIOCTL(unsigned long request, int fd, void* packet);

    // True when the driver field (quoted or not) names a controller driver.
    static bool isControllerDriver(const char* field);

    const CtrlHandleList* getHandles() const { return CtrlHandleListPtr_; }

private:
    SolarisControllerExplorer();
    void queryPciInfo(int fd);

    CtrlHandleList* CtrlHandleListPtr_;
};

#endif
