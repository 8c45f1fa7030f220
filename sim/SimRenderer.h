// Renders the records of the core model, in the firmware's layouts: the
// controller, its drives, logical drives, configuration and enclosures. A
// family's own records are rendered in its family's file.
#ifndef SIMRENDERER_H
#define SIMRENDERER_H

#include <cstdint>
#include <cstring>
#include <vector>

#include "SimModel.h"

struct _CV_CTRL_INFO;
struct _CV_CTRL_PROP;

namespace tarnsim {

class SimRenderer {
public:
    // A family's part of the controller information (the hardware and
    // capability bits it adds or takes away), registered from the family's
    // file:
    //     const SimRenderer::CtrlInfoPart kInfo{"battery", &fill};
    // The parts fill the record after the core model's fields, in the order
    // of their names, and before the fields the state sets (`ctrlInfo`).
    class CtrlInfoPart {
    public:
        typedef void (*Fill)(const SimController& c, _CV_CTRL_INFO& info);
        CtrlInfoPart(const char* name, Fill fill);
    };

    // A family's part of the controller properties as the firmware reports
    // them (a property its hardware decides), registered from the family's
    // file as a CtrlInfoPart is; the parts run in the order of their names
    // on the properties as kept, for the properties record and the copy
    // the controller information carries.
    class CtrlPropPart {
    public:
        typedef void (*Fill)(const SimController& c, _CV_CTRL_PROP& prop);
        CtrlPropPart(const char* name, Fill fill);
    };

    // A family's part of the allowed-operation words of drives and logical
    // drives (the operations its commands carry out), registered from the
    // family's file as a CtrlInfoPart is; each part changes the word the
    // core model made, in the order of the parts' names. Either function
    // may be null.
    class AllowedOpsPart {
    public:
        typedef void (*PdFill)(const SimController& c, const SimDrive& d, std::uint32_t& word);
        typedef void (*LdFill)(const SimController& c, const SimLogicalDrive& ld, std::uint32_t& word);
        AllowedOpsPart(const char* name, PdFill pd, LdFill ld);
    };

    // The bytes of a firmware record.
    template <class Record>
    static Bytes bytesOf(const Record& r) {
        Bytes b(sizeof r);
        std::memcpy(b.data(), &r, sizeof r);
        return b;
    }

    static Bytes ctrlInfo(const SimController& c);     // 2048 bytes
    static Bytes ctrlProp(const SimController& c);     // 64 bytes
    static Bytes mfcFeatures(const SimController& c);  // 24 bytes
    static Bytes mfcMfg(const SimController& c);       // 32 bytes
    static Bytes mfcMfg2(const SimController& c);      // 32 bytes
    static Bytes mfcPci(const SimController& c);       // 8 bytes: the manufacturing PCI identity
    static Bytes envData(const SimController& c);      // 1024 bytes
    // Drives and enclosures (or only the JBOD drives for the system list).
    static Bytes pdList(const SimController& c, bool systemOnly);
    // Empty when the device id names neither a drive nor an enclosure.
    static Bytes pdInfo(const SimController& c, std::uint16_t deviceId);
    static Bytes pdAllowedOps(const SimController& c, std::uint16_t deviceId);
    static Bytes ldList(const SimController& c);                         // 1032 bytes
    static Bytes ldInfo(const SimController& c, std::uint8_t targetId);  // empty when unknown
    static Bytes ldAllowedOps(const SimController& c, std::uint8_t targetId);
    // A target-id list: the 11-byte head and one byte per id, never
    // shorter than the 12-byte header form.
    static Bytes targetIdList(const std::vector<std::uint8_t>& ids);
    static Bytes ldProgress(const SimLogicalDrive& ld);  // 36 bytes
    static Bytes pdProgress(const SimDrive& d);          // 32 bytes
    static Bytes config(const SimController& c);         // packed; at least 616 bytes
    static Bytes enclList(const SimController& c);       // 4616 bytes
    // 96 bytes of standard INQUIRY data of a drive or an enclosure.
    static Bytes inquiry(const SimController& c, std::uint16_t deviceId);
    // A drive's device-identification page (0x83): the NAA identifier of
    // its SAS address and, for a SAS drive, its SCSI name string.
    static Bytes identificationPage(const SimDrive& d);
    // The 158-byte vendor page (0x35) of a SAS-SATA bridge: firmware,
    // boot loader and configuration versions at 126, 138 and 150.
    static Bytes bridgeVersionPage(const SimDrive& d);
    // 512 bytes of ATA IDENTIFY DEVICE data of a SATA drive.
    static Bytes identify(const SimDrive& d);
    // The firmware's own record of a drive's state bits.
    static std::uint16_t pdType(const SimController& c, const SimDrive& d);
    // The byte of the drive's ports: on a controller that reports more than
    // 8 PHYs, the port numbers of path 0 (low 4 bits) and path 1 (high 4
    // bits); else a bitmap, bit n for port n.
    static std::uint8_t connectedPorts(bool moreThan8Phys, const SimDrive& d);
    // Whether the controller information reports more than 8 PHYs.
    static bool moreThan8Phys(const SimController& c);
};

}  // namespace tarnsim

#endif
