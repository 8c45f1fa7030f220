#ifndef STUBPDDATA_H
#define STUBPDDATA_H

// Test double: every operation fails (-1, false or 0) until a test
// double derived from it answers.

#include "PdData.h"

class StubPdData : public PdData {
public:
    StubPdData() : PdData(nullptr, nullptr) {}
    string toString() override { return string(""); }
    string toString1() override { return string(""); }
    string toString2() override { return string(""); }
    int setState(U8) override { return -1; }
    int getEnclIndex(U8*) override { return -1; }
    int getEnclDeviceId(U16*) override { return -1; }
    int getSlotNumber(U8*) override { return -1; }
    int getSeqNum(U16*) override { return -1; }
    int getDeviceId(U16*) override { return -1; }
    int getEnclosurePosition(U8*) override { return -1; }
    int getEnclosureConnectorIndex(U8*) override { return -1; }
    int getEnclosureConnectorName(string**) override { return -1; }
    bool isPdInEnclosure() override { return false; }
    bool isPdInBackPlaneEnclosure() override { return false; }
    bool isPdWidePortCapable() override { return false; }
    int getMediaErrorCount(U32*) override { return -1; }
    int getOtherErrorCount(U32*) override { return -1; }
    int getPredFailCount(U32*) override { return -1; }
    int getLastPredFailEventSeqnum(U32*) override { return -1; }
    int getRawSize(U64*) override { return -1; }
    int getNonCoercedSize(U64*) override { return -1; }
    int getCoercedSize(U64*) override { return -1; }
    int getFwState(U16*) override { return -1; }
    int getPathInfoSasAddr(U64**) override { return -1; }
    int getInquiryData(U8**) override { return -1; }
    int getKeyID(string&) override { return -1; }
    int startRebuild() override { return -1; }
    int abortRebuild() override { return -1; }
    int startClear() override { return -1; }
    int abortClear() override { return -1; }
    int startLocate(U16) override { return -1; }
    int stopLocate() override { return -1; }
    int spinUp() override { return -1; }
    int spinDown() override { return -1; }
    int markMissing() override { return -1; }
    int prepareForRemoval() override { return -1; }
    int undoPrepareForRemoval() override { return -1; }
    int getProgress(_PD_PROGRESS*) override { return -1; }
    int getDpmDataSum(int, _PD_PERFMON_SUMMARY_*) override { return -1; }
    int getDpmDataEx(int, _PD_PERFMON_DATA_EX_*) override { return -1; }
    int getDeviceType(U8*) override { return -1; }
    int getSATAIdentifyData(U8*) override { return -1; }
    int isPdMissing(bool*) override { return -1; }
    int getDeviceInterface(U8*) override { return -1; }
    int getPhyDeviceType(U8*) override { return -1; }
    int getBlockSize(U16*) override { return -1; }
    int getEmulatedBlockSize(U16*) override { return -1; }
    int getPdSpeed(U8*) override { return -1; }
    int getCpyBkPartnerPD(PhysicalDevice**) override { return -1; }
    int getPdLinkSpeed(U8*) override { return -1; }
    int getPdCertfiedStatus(U8*) override { return -1; }
    int getPdSuppordedStatus(U8*) override { return -1; }
    int removeHsp() override { return -1; }
    int makeSpare(ArrayList<Array*>*, bool, bool) override { return -1; }
    int isConfigurable(bool*) override { return -1; }
    int doesPdContainFrnCfg(bool*) override { return -1; }
    int isPdValidToMakeOnLine(bool*) override { return -1; }
    int isPdValidToMakeOffLine(bool*) override { return -1; }
    int isPdValidToMakeFailed(bool*) override { return -1; }
    int isPdValidToMakeBad(bool*) override { return -1; }
    int isPdValidToMakeUnConfigured(bool*) override { return -1; }
    int isPdValidToMakeSpare(bool*) override { return -1; }
    int isPdValidToRemoveSpare(bool*) override { return -1; }
    int isPdValidToReplaceMissing(bool*) override { return -1; }
    int isPdValidToMarkMissing(bool*) override { return -1; }
    int isPdValidToStartRebuild(bool*) override { return -1; }
    int isPdValidToStopRebuild(bool*) override { return -1; }
    int isPdValidToLocate(bool*) override { return -1; }
    int isPdValidToClear(bool*) override { return -1; }
    void setFrnFwState(U16) override {}
    int getFrnFwState(U16*) override { return -1; }
    bool isStale() override { return false; }
    bool isForeign() override { return false; }
    void markStale() override {}
    bool isCommissionedSpare() override { return false; }
    bool isEmergencySpare() override { return false; }
    bool isForeignSupported() override { return false; }
    int getEnclPartnerDevId(U16*) override { return -1; }
    int startCopyBack(PhysicalDevice*) override { return -1; }
    int abortCopyBack() override { return -1; }
    int getCvPdRef(U32*) override { return -1; }
    int isCopyBackAllowedToStart(bool*) override { return -1; }
    int isCopyBackAllowedToStop(bool*) override { return -1; }
    int isReprovisionAllowed(bool*) override { return -1; }
    int isMakesystemAllowed(bool*) override { return -1; }
    int pdReprovision() override { return -1; }
    int isPdFwDownloadNotAllowed(bool*) override { return -1; }
    int getPDPowerState(U16*) override { return -1; }
    int getPDfdeState(U16*) override { return -1; }
    int getPDSecuredState(U16*) override { return -1; }
    int isLockedByForeignKey(bool*) override { return -1; }
    int isLocked(bool*) override { return -1; }
    int RecoverLocked() override { return -1; }
    int isSatBridgeExists(U8*) override { return -1; }
    int getEnclosureConnectorLocation(U8*) override { return -1; }
    int isLockedByEKM(bool*) override { return -1; }
    int isPDPIEligibile(U16*) override { return -1; }
    int getPDPIType(U16*) override { return -1; }
    int getDpmHistDataSum(U32*) override { return -1; }
    int getPdTemperatureValue(U8*) override { return -1; }
    int getWidePortCapable(bool*) override { return -1; }
    bool isStartSecureEraseAllowed() override { return false; }
    int startSecureErase(U8, U8, U8) override { return -1; }
    bool isStopSecureEraseAllowed() override { return false; }
    int stopSecureErase() override { return -1; }
    int isRebuildSuspendAllowed(bool&) override { return -1; }
    int isRebuildResumeAllowed(bool&) override { return -1; }
    int suspendRebuild() override { return -1; }
    int resumeRebuild() override { return -1; }
    int isCopyBackSuspendAllowed(bool&) override { return -1; }
    int isCopyBackResumeAllowed(bool&) override { return -1; }
    int suspendCopyBack() override { return -1; }
    int resumeCopyBack() override { return -1; }
    int checkIfFruDrive(bool*, U8*) override { return -1; }
    int checkIfFruEnclosure(bool*, U8*, U8*, U8*, U8*, U8*) override { return -1; }
};

#endif
