// Data of one drive (or other device of the drive list) over the firmware:
// the drive-information record, read once on first use and kept for the
// object's life, and the drive commands built from it.
#ifndef PDDATATDX_H
#define PDDATATDX_H

#include <cstdint>

#include "DcmdMbox.h"
#include "PdData.h"
#include "PdOps.h"
#include "RaidOpForms.h"
#include "PdIdTdx.h"
#include "_CV_PD_INFO.h"

class Adapter;

class PdDataTdx : public PdData {
public:
    PdDataTdx(Controller* controller, PdIdTdx* id);
    ~PdDataTdx() override;

    string toString() override;
    string toStringIn(DgList* groups) override;
    string toString1() override;
    string toString2() override;
    // Each operation of PdOps.h (defined in the PdDataTdx sources).
    BREVANT_PD_OPS(BREVANT_RAID_OP_OVERRIDE)
    // Loads the drive-information record once; 0 or the read's status.
    int getCvPdInfo();

    // A DCMD without data; the firmware status unchanged.
    template <std::uint32_t Opcode>
    int startPdOperations(DCMD_MBOX mbox);
    // Whether the firmware validates drive operations; when it does, the
    // drive's allowed-operations word is fetched afresh into pdAllowedOps_.
    int doesFWSupportPdValidation(bool* val);
    // The controller's adapter; -1 without a RAID manager or adapter.
    int getAdapter(Adapter** adapter);

    // Through the pass-through: the SATA identity text (serial number,
    // model, firmware revision: 68 characters, not terminated) and its
    // length; the 32-byte temperature log page; the 158-byte bridge version
    // page of the device `deviceId` (status cut to 8 bits).
    int getSATAPDRevision(char* text, int* pNoOfChars);
    int getPdTemparatureData(U8* page);
    int getSasSataBridgeVersion(U8* page, U16 deviceId);

private:
    // Drive commands without data naming the drive by its reference
    // (`w1` as mailbox word 1) or by its device id (with `s1` beside it).
    template <std::uint32_t Opcode>
    int refCommand(std::uint32_t w1);
    template <std::uint32_t Opcode>
    int deviceIdCommand(std::uint16_t s1);
    template <std::uint32_t Opcode>
    int suspendResume(U8 resume);
    // An isPdValidTo answer: true without validation, else the word's bit.
    int validated(unsigned bit, bool* allowed);
    // The record belongs to an enclosure device itself.
    bool isOwnEnclosure() const;
    // The enclosure device the drive sits in, when that is an enclosure.
    PhysicalDevice* enclosureDevice();
    // The common checks of the enclosure questions, then the record load.
    int enclosurePreconditions(Adapter** adapter);
    int ownConnectorIndex(U8* index) const;
    int connectorIndex(U8* index);
    // The preconditions, then the connector the enclosure hangs on.
    int enclosureConnector(Adapter** adapter, U8* index);
    int perfMonRead(int dataType, void* reply, std::uint32_t length);

    // A bit of the record's allowed-operations word; 0 or the load's status.
    int allowedOpBit(unsigned bit, bool& out);
    // Whether the record's security word has `mask` set; 1 when the record
    // cannot be loaded.
    int securityBit(std::uint16_t mask, bool* out);

    PdIdTdx* pdIdTdxPtr_;
    _CV_PD_INFO* cvPdInfoPtr_;
    std::uint32_t pdAllowedOps_;
    U16 frnFwState_;
    bool isStale_;
};

#endif
