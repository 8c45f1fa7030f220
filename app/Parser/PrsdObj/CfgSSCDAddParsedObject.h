// The parsed object of -CfgQuicktierAdd (token 111: an SSD-cache logical
// drive on the drives of -Physdrv, with its RAID level, name, write policy
// and optionally the logical drives it serves from the start) and of
// -Quicktier (130: logical drives assigned to the SSD cache or removed from
// it). Every object owns its own copies of the drive list, the name and the
// logical-drive list, so that the objects of one command line (one per
// adapter) and their clones are freed each on its own.
#ifndef CFGSSCDADDPARSEDOBJECT_H
#define CFGSSCDADDPARSEDOBJECT_H

#include <string>

#include "ArrayList.h"
#include "ParsedObject.h"
#include "RaidLists.h"

class CfgSSCDAddParsedObject : public ParsedObject {
public:
    // AssignRemove_ values.
    static const unsigned char kCreate = 0;
    static const unsigned char kAssign = 1;
    static const unsigned char kRemove = 2;
    // Write policies of the cache logical drive.
    static const unsigned char kWriteBack = 0;
    static const unsigned char kWriteThrough = 1;
    static const unsigned char kForcedWriteBack = 3;

    // `esIdList`, `ldName` and `ldList` are copied (the caller keeps them);
    // each may be null.
    CfgSSCDAddParsedObject(unsigned short tokenId, const EnclSlotIdList* esIdList, const char* ldName, bool enblPI,
                           unsigned char raidLevel, unsigned char writePol, unsigned char AssignRemove,
                           const ArrayList<unsigned char>* ldList, unsigned char displayCtrlId);
    ~CfgSSCDAddParsedObject() override;
    ParsedObject* clone() const override;

    // Null only for an object built without a name.
    const char* getLdName() const { return hasName_ ? ldName_.c_str() : nullptr; }
    bool getEnblPI() const { return enblPI_; }
    // The drives of -Physdrv, still the object's; null when none were parsed.
    EnclSlotIdList* getEnclSlotIdList() const { return esIdListPtr_; }
    unsigned char getRaidLevel() const { return raidLevel_; }
    unsigned char getWritePolicy() const { return writePol_; }
    // The logical-drive numbers (64: all), still the object's.
    const ArrayList<unsigned char>* getLdList() const { return &ldList_; }

    unsigned char AssignRemove_;

private:
    CfgSSCDAddParsedObject(const CfgSSCDAddParsedObject&) = delete;
    CfgSSCDAddParsedObject& operator=(const CfgSSCDAddParsedObject&) = delete;

    bool enblPI_;
    EnclSlotIdList* esIdListPtr_;
    std::string ldName_;
    bool hasName_;
    unsigned char raidLevel_;
    unsigned char writePol_;
    ArrayList<unsigned char> ldList_;
};

#endif
