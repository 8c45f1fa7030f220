/*
 * Describes a controller by its PCI location and orders controllers by it.
 */
#include "PciControllerId.h"

PciControllerId::PciControllerId(unsigned int baseAddress, unsigned char bus, unsigned char device,
                                 unsigned char function, unsigned short vendorId, unsigned short deviceId,
                                 unsigned char displayId)
    : ControllerId(displayId),
      baseAddress_(baseAddress),
      busNumber_(bus),
      deviceNumber_(device),
      functionNumber_(function),
      vendorId_(vendorId),
      deviceId_(deviceId) {}

PciControllerId::~PciControllerId() {}

unsigned short PciControllerId::getPciBase() const {
    // Bus 2, device 3, function 1 gives 512 + 24 + 1 = 537. The masks keep an oversized device or
    // function number out of the neighbouring bits.
    return static_cast<unsigned short>((busNumber_ << 8) | ((deviceNumber_ & 0x1F) << 3) | (functionNumber_ & 0x7));
}

int PciControllerId::ctlrSortFunc(PciControllerId** a, PciControllerId** b) {
    return (*a)->getPciBase() < (*b)->getPciBase() ? -1 : 1;
}
