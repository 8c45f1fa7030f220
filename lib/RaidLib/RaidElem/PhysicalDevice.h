#ifndef PHYSICALDEVICE_H
#define PHYSICALDEVICE_H

#include "PdData.h"
#include "RaidElement.h"
#include "RaidLists.h"
#include "RaidTypes.h"

class Array;
class Spare;

// The RAID-model element of one device of the controller's drive list. It
// records the array and the hot-spare object it belongs to (neither owned)
// and forwards every drive operation to its PdData.
class PhysicalDevice : public RaidElement {
public:
    static RaidElement* create(RaidElementData* data, Controller* controller);
    PhysicalDevice(PdData* data, Controller* controller);
    virtual string toString();
    virtual ~PhysicalDevice();

    int assignArray(Array* array);
    int assignSpare(Spare* spare);
    int getArray(Array** out);
    // The hot-spare object of the drive (null when it is none).
    Spare* getSpare() { return sparePtr_; }
    // Takes the hot-spare role away on the controller.
    int removeSpare();
    string toString1();
    string toString2();
    // toString with the position found in `groups` (see PdData::toStringIn).
    string toStringIn(DgList* groups);

    // Clears the array link / spare link when it names the given object;
    // used when that object is deleted. Does nothing for a drive object
    // that no longer exists.
    static void unlinkArray(PhysicalDevice* pd, Array* array);
    static void unlinkSpare(PhysicalDevice* pd, Spare* spare);
    // True while the drive object exists.
    static bool isLive(PhysicalDevice* pd);

    // Forwarding operations (see PdData.h).
    int setState(U8 a0);
    int getEnclIndex(U8* a0);
    int getEnclDeviceId(U16* a0);
    int getSlotNumber(U8* a0);
    int getSeqNum(U16* a0);
    int getDeviceId(U16* a0);
    int getEnclosurePosition(U8* a0);
    int getEnclosureConnectorIndex(U8* a0);
    int getEnclosureConnectorName(string** a0);
    bool isPdInEnclosure();
    bool isPdInBackPlaneEnclosure();
    bool isPdWidePortCapable();
    int getMediaErrorCount(U32* a0);
    int getOtherErrorCount(U32* a0);
    int getPredFailCount(U32* a0);
    int getLastPredFailEventSeqnum(U32* a0);
    int getRawSize(U64* a0);
    int getNonCoercedSize(U64* a0);
    int getCoercedSize(U64* a0);
    int getFwState(U16* a0);
    int getPathInfoSasAddr(U64** a0);
    int getInquiryData(U8** a0);
    int getKeyID(string& a0);
    int startRebuild();
    int abortRebuild();
    int startClear();
    int abortClear();
    int startLocate(U16 a0);
    int stopLocate();
    int spinUp();
    int spinDown();
    int markMissing();
    int prepareForRemoval();
    int undoPrepareForRemoval();
    int getProgress(_PD_PROGRESS* a0);
    int getDpmDataSum(int a0, _PD_PERFMON_SUMMARY_* a1);
    int getDpmDataEx(int a0, _PD_PERFMON_DATA_EX_* a1);
    int getDeviceType(U8* a0);
    int getSATAIdentifyData(U8* a0);
    int isPdMissing(bool* a0);
    int getDeviceInterface(U8* a0);
    int getPhyDeviceType(U8* a0);
    int getBlockSize(U16* a0);
    int getEmulatedBlockSize(U16* a0);
    int getPdSpeed(U8* a0);
    int getCpyBkPartnerPD(PhysicalDevice** a0);
    int getPdLinkSpeed(U8* a0);
    int getPdCertfiedStatus(U8* a0);
    int getPdSuppordedStatus(U8* a0);
    int removeHsp();
    int makeSpare(ArrayList<Array*>* a0, bool a1, bool a2);
    int isConfigurable(bool* a0);
    int doesPdContainFrnCfg(bool* a0);
    int isPdValidToMakeOnLine(bool* a0);
    int isPdValidToMakeOffLine(bool* a0);
    int isPdValidToMakeFailed(bool* a0);
    int isPdValidToMakeBad(bool* a0);
    int isPdValidToMakeUnConfigured(bool* a0);
    int isPdValidToMakeSpare(bool* a0);
    int isPdValidToRemoveSpare(bool* a0);
    int isPdValidToReplaceMissing(bool* a0);
    int isPdValidToMarkMissing(bool* a0);
    int isPdValidToStartRebuild(bool* a0);
    int isPdValidToStopRebuild(bool* a0);
    int isPdValidToLocate(bool* a0);
    int isPdValidToClear(bool* a0);
    void setFrnFwState(U16 a0);
    int getFrnFwState(U16* a0);
    bool isStale();
    bool isForeign();
    void markStale();
    bool isCommissionedSpare();
    bool isEmergencySpare();
    bool isForeignSupported();
    int getEnclPartnerDevId(U16* a0);
    int startCopyBack(PhysicalDevice* a0);
    int abortCopyBack();
    int getCvPdRef(U32* a0);
    int isCopyBackAllowedToStart(bool* a0);
    int isCopyBackAllowedToStop(bool* a0);
    int isReprovisionAllowed(bool* a0);
    int isMakesystemAllowed(bool* a0);
    int pdReprovision();
    int isPdFwDownloadNotAllowed(bool* a0);
    int getPDPowerState(U16* a0);
    int getPDfdeState(U16* a0);
    int getPDSecuredState(U16* a0);
    int isLockedByForeignKey(bool* a0);
    int isLocked(bool* a0);
    int RecoverLocked();
    int isSatBridgeExists(U8* a0);
    int getEnclosureConnectorLocation(U8* a0);
    int isLockedByEKM(bool* a0);
    int isPDPIEligibile(U16* a0);
    int getPDPIType(U16* a0);
    int getDpmHistDataSum(U32* a0);
    int getPdTemperatureValue(U8* a0);
    int getWidePortCapable(bool* a0);
    bool isStartSecureEraseAllowed();
    int startSecureErase(U8 a0, U8 a1, U8 a2);
    bool isStopSecureEraseAllowed();
    int stopSecureErase();
    int isRebuildSuspendAllowed(bool& a0);
    int isRebuildResumeAllowed(bool& a0);
    int suspendRebuild();
    int resumeRebuild();
    int isCopyBackSuspendAllowed(bool& a0);
    int isCopyBackResumeAllowed(bool& a0);
    int suspendCopyBack();
    int resumeCopyBack();
    int checkIfFruDrive(bool* a0, U8* a1);
    int checkIfFruEnclosure(bool* a0, U8* a1, U8* a2, U8* a3, U8* a4, U8* a5);

private:
    PdData* pdDataPtr_;
    Array* arrayPtr_;
    Spare* sparePtr_;
};

#endif
