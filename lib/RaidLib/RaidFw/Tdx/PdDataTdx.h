// Data of one drive (or other device of the drive list) over the firmware:
// the drive-information record, read once on first use and kept for the
// object's life, and the drive commands built from it.
#ifndef PDDATATDX_H
#define PDDATATDX_H

#include <cstdint>

#include "DcmdMbox.h"
#include "PdData.h"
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
    int setState(U8) override;
    int getEnclIndex(U8*) override;
    int getEnclDeviceId(U16*) override;
    int getSlotNumber(U8*) override;
    int getSeqNum(U16*) override;
    int getDeviceId(U16*) override;
    int getEnclosurePosition(U8*) override;
    int getEnclosureConnectorIndex(U8*) override;
    int getEnclosureConnectorName(string**) override;
    bool isPdInEnclosure() override;
    bool isPdInBackPlaneEnclosure() override;
    bool isPdWidePortCapable() override;
    int getMediaErrorCount(U32*) override;
    int getOtherErrorCount(U32*) override;
    int getPredFailCount(U32*) override;
    int getLastPredFailEventSeqnum(U32*) override;
    int getRawSize(U64*) override;
    int getNonCoercedSize(U64*) override;
    int getCoercedSize(U64*) override;
    int getFwState(U16*) override;
    int getPathInfoSasAddr(U64**) override;
    int getInquiryData(U8**) override;
    int getKeyID(string&) override;
    int startRebuild() override;
    int abortRebuild() override;
    int startClear() override;
    int abortClear() override;
    int startLocate(U16) override;
    int stopLocate() override;
    int spinUp() override;
    int spinDown() override;
    int markMissing() override;
    int prepareForRemoval() override;
    int undoPrepareForRemoval() override;
    int getProgress(_PD_PROGRESS*) override;
    int getDpmDataSum(int, _PD_PERFMON_SUMMARY_*) override;
    int getDpmDataEx(int, _PD_PERFMON_DATA_EX_*) override;
    int getDeviceType(U8*) override;
    int getSATAIdentifyData(U8*) override;
    int isPdMissing(bool*) override;
    int getDeviceInterface(U8*) override;
    int getPhyDeviceType(U8*) override;
    int getBlockSize(U16*) override;
    int getEmulatedBlockSize(U16*) override;
    int getPdSpeed(U8*) override;
    int getCpyBkPartnerPD(PhysicalDevice**) override;
    int getPdLinkSpeed(U8*) override;
    int getPdCertfiedStatus(U8*) override;
    int getPdSuppordedStatus(U8*) override;
    int removeHsp() override;
    int makeSpare(ArrayList<Array*>*, bool, bool) override;
    int isConfigurable(bool*) override;
    int doesPdContainFrnCfg(bool*) override;
    int isPdValidToMakeOnLine(bool*) override;
    int isPdValidToMakeOffLine(bool*) override;
    int isPdValidToMakeFailed(bool*) override;
    int isPdValidToMakeBad(bool*) override;
    int isPdValidToMakeUnConfigured(bool*) override;
    int isPdValidToMakeSpare(bool*) override;
    int isPdValidToRemoveSpare(bool*) override;
    int isPdValidToReplaceMissing(bool*) override;
    int isPdValidToMarkMissing(bool*) override;
    int isPdValidToStartRebuild(bool*) override;
    int isPdValidToStopRebuild(bool*) override;
    int isPdValidToLocate(bool*) override;
    int isPdValidToClear(bool*) override;
    void setFrnFwState(U16) override;
    int getFrnFwState(U16*) override;
    bool isStale() override;
    bool isForeign() override;
    void markStale() override;
    bool isCommissionedSpare() override;
    bool isEmergencySpare() override;
    bool isForeignSupported() override;
    int getEnclPartnerDevId(U16*) override;
    int startCopyBack(PhysicalDevice*) override;
    int abortCopyBack() override;
    int getCvPdRef(U32*) override;
    int isCopyBackAllowedToStart(bool*) override;
    int isCopyBackAllowedToStop(bool*) override;
    int isReprovisionAllowed(bool*) override;
    int isMakesystemAllowed(bool*) override;
    int pdReprovision() override;
    int isPdFwDownloadNotAllowed(bool*) override;
    int getPDPowerState(U16*) override;
    int getPDfdeState(U16*) override;
    int getPDSecuredState(U16*) override;
    int isLockedByForeignKey(bool*) override;
    int isLocked(bool*) override;
    int RecoverLocked() override;
    int isSatBridgeExists(U8*) override;
    int getEnclosureConnectorLocation(U8*) override;
    int isLockedByEKM(bool*) override;
    int isPDPIEligibile(U16*) override;
    int getPDPIType(U16*) override;
    int getDpmHistDataSum(U32*) override;
    int getPdTemperatureValue(U8*) override;
    int getWidePortCapable(bool*) override;
    bool isStartSecureEraseAllowed() override;
    int startSecureErase(U8, U8, U8) override;
    bool isStopSecureEraseAllowed() override;
    int stopSecureErase() override;
    int isRebuildSuspendAllowed(bool&) override;
    int isRebuildResumeAllowed(bool&) override;
    int suspendRebuild() override;
    int resumeRebuild() override;
    int isCopyBackSuspendAllowed(bool&) override;
    int isCopyBackResumeAllowed(bool&) override;
    int suspendCopyBack() override;
    int resumeCopyBack() override;
    int checkIfFruDrive(bool*, U8*) override;
    int checkIfFruEnclosure(bool*, U8*, U8*, U8*, U8*, U8*) override;
    // Loads the drive-information record once; 0 or the read's status.
    int getCvPdInfo();
    PdIdTdx* getPdIdTdx() const { return pdIdTdxPtr_; }

    // A DCMD without data; the firmware status unchanged.
    int startPdOperations(std::uint32_t pdDcmdOpCode, DCMD_MBOX mbox);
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
    int refCommand(std::uint32_t opcode, std::uint32_t w1);
    int deviceIdCommand(std::uint32_t opcode, std::uint16_t s1);
    int suspendResume(std::uint32_t opcode, U8 resume);
    // An isPdValidTo answer: true without validation, else the word's bit.
    int validated(unsigned bit, bool* allowed);
    bool secureEraseAllowed(unsigned bit);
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
