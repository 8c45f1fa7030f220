#ifndef PDDATA_H
#define PDDATA_H

#include "RaidElementData.h"
#include "RaidLists.h"
#include "RaidTypes.h"
#include "OstString.h"
#include "_CV_PD_PROGRESS.h"

class PhysicalDevice;
class Array;
struct _PD_PERFMON_DATA_EX_;
struct _PD_PERFMON_SUMMARY_;

// Abstract data interface of one drive (or other device of the drive list).
// The firmware data interface implements it over the drive-information
// record. Results are int status unless a result type says otherwise.
class PdData : public RaidElementData {
public:
    PdData(Controller* controller, RaidElementId* id) : RaidElementData(controller, id) {}
    virtual string toString() = 0;
    virtual ~PdData() = 0;
    virtual string toString1() = 0;
    virtual string toString2() = 0;
    // toString with the drive's position (disk group, span, arm) taken from
    // the given disk groups (a configuration shown other than the live one,
    // such as a broken-off mirror) rather than the controller's.
    virtual string toStringIn(DgList* groups) {
        (void)groups;
        return toString();
    }
    virtual int setState(U8) = 0;
    virtual int getEnclIndex(U8*) = 0;
    virtual int getEnclDeviceId(U16*) = 0;
    virtual int getSlotNumber(U8*) = 0;
    virtual int getSeqNum(U16*) = 0;
    virtual int getDeviceId(U16*) = 0;
    virtual int getEnclosurePosition(U8*) = 0;
    virtual int getEnclosureConnectorIndex(U8*) = 0;
    virtual int getEnclosureConnectorName(string**) = 0;
    virtual bool isPdInEnclosure() = 0;
    virtual bool isPdInBackPlaneEnclosure() = 0;
    virtual bool isPdWidePortCapable() = 0;
    virtual int getMediaErrorCount(U32*) = 0;
    virtual int getOtherErrorCount(U32*) = 0;
    virtual int getPredFailCount(U32*) = 0;
    virtual int getLastPredFailEventSeqnum(U32*) = 0;
    virtual int getRawSize(U64*) = 0;
    virtual int getNonCoercedSize(U64*) = 0;
    virtual int getCoercedSize(U64*) = 0;
    virtual int getFwState(U16*) = 0;
    virtual int getPathInfoSasAddr(U64**) = 0;
    virtual int getInquiryData(U8**) = 0;
    virtual int getKeyID(string&) = 0;
    virtual int startRebuild() = 0;
    virtual int abortRebuild() = 0;
    virtual int startClear() = 0;
    virtual int abortClear() = 0;
    virtual int startLocate(U16) = 0;
    virtual int stopLocate() = 0;
    virtual int spinUp() = 0;
    virtual int spinDown() = 0;
    virtual int markMissing() = 0;
    virtual int prepareForRemoval() = 0;
    virtual int undoPrepareForRemoval() = 0;
    virtual int getProgress(_PD_PROGRESS*) = 0;
    virtual int getDpmDataSum(int, _PD_PERFMON_SUMMARY_*) = 0;
    virtual int getDpmDataEx(int, _PD_PERFMON_DATA_EX_*) = 0;
    virtual int getDeviceType(U8*) = 0;
    virtual int getSATAIdentifyData(U8*) = 0;
    virtual int isPdMissing(bool*) = 0;
    virtual int getDeviceInterface(U8*) = 0;
    virtual int getPhyDeviceType(U8*) = 0;
    virtual int getBlockSize(U16*) = 0;
    virtual int getEmulatedBlockSize(U16*) = 0;
    virtual int getPdSpeed(U8*) = 0;
    virtual int getCpyBkPartnerPD(PhysicalDevice**) = 0;
    virtual int getPdLinkSpeed(U8*) = 0;
    virtual int getPdCertfiedStatus(U8*) = 0;
    virtual int getPdSuppordedStatus(U8*) = 0;
    virtual int removeHsp() = 0;
    virtual int makeSpare(ArrayList<Array*>*, bool, bool) = 0;
    virtual int isConfigurable(bool*) = 0;
    virtual int doesPdContainFrnCfg(bool*) = 0;
    virtual int isPdValidToMakeOnLine(bool*) = 0;
    virtual int isPdValidToMakeOffLine(bool*) = 0;
    virtual int isPdValidToMakeFailed(bool*) = 0;
    virtual int isPdValidToMakeBad(bool*) = 0;
    virtual int isPdValidToMakeUnConfigured(bool*) = 0;
    virtual int isPdValidToMakeSpare(bool*) = 0;
    virtual int isPdValidToRemoveSpare(bool*) = 0;
    virtual int isPdValidToReplaceMissing(bool*) = 0;
    virtual int isPdValidToMarkMissing(bool*) = 0;
    virtual int isPdValidToStartRebuild(bool*) = 0;
    virtual int isPdValidToStopRebuild(bool*) = 0;
    virtual int isPdValidToLocate(bool*) = 0;
    virtual int isPdValidToClear(bool*) = 0;
    virtual void setFrnFwState(U16) = 0;
    virtual int getFrnFwState(U16*) = 0;
    virtual bool isStale() = 0;
    virtual bool isForeign() = 0;
    virtual void markStale() = 0;
    virtual bool isCommissionedSpare() = 0;
    virtual bool isEmergencySpare() = 0;
    virtual bool isForeignSupported() = 0;
    virtual int getEnclPartnerDevId(U16*) = 0;
    virtual int startCopyBack(PhysicalDevice*) = 0;
    virtual int abortCopyBack() = 0;
    virtual int getCvPdRef(U32*) = 0;
    virtual int isCopyBackAllowedToStart(bool*) = 0;
    virtual int isCopyBackAllowedToStop(bool*) = 0;
    virtual int isReprovisionAllowed(bool*) = 0;
    virtual int isMakesystemAllowed(bool*) = 0;
    virtual int pdReprovision() = 0;
    virtual int isPdFwDownloadNotAllowed(bool*) = 0;
    virtual int getPDPowerState(U16*) = 0;
    virtual int getPDfdeState(U16*) = 0;
    virtual int getPDSecuredState(U16*) = 0;
    virtual int isLockedByForeignKey(bool*) = 0;
    virtual int isLocked(bool*) = 0;
    virtual int RecoverLocked() = 0;
    virtual int isSatBridgeExists(U8*) = 0;
    virtual int getEnclosureConnectorLocation(U8*) = 0;
    virtual int isLockedByEKM(bool*) = 0;
    virtual int isPDPIEligibile(U16*) = 0;
    virtual int getPDPIType(U16*) = 0;
    virtual int getDpmHistDataSum(U32*) = 0;
    virtual int getPdTemperatureValue(U8*) = 0;
    virtual int getWidePortCapable(bool*) = 0;
    virtual bool isStartSecureEraseAllowed() = 0;
    virtual int startSecureErase(U8, U8, U8) = 0;
    virtual bool isStopSecureEraseAllowed() = 0;
    virtual int stopSecureErase() = 0;
    virtual int isRebuildSuspendAllowed(bool&) = 0;
    virtual int isRebuildResumeAllowed(bool&) = 0;
    virtual int suspendRebuild() = 0;
    virtual int resumeRebuild() = 0;
    virtual int isCopyBackSuspendAllowed(bool&) = 0;
    virtual int isCopyBackResumeAllowed(bool&) = 0;
    virtual int suspendCopyBack() = 0;
    virtual int resumeCopyBack() = 0;
    virtual int checkIfFruDrive(bool*, U8*) = 0;
    virtual int checkIfFruEnclosure(bool*, U8*, U8*, U8*, U8*, U8*) = 0;
};

#endif
