// Parsed -AdpEventLog: the sub-option, the class filter, the count of
// -GetLatest, the output file and whether this adapter appends to it (every
// adapter of a run but the first), and the logical drives of -GetCCIncon.
#ifndef ADPEVENTLOGPO_H
#define ADPEVENTLOGPO_H

#include "ArrayList.h"
#include "OstString.h"
#include "ParsedObject.h"

class AdpEventLogPo : public ParsedObject {
public:
    // The next copy is again the run's first (for a caller that runs
    // several commands in one process).
    static void startRun() { firstPo_ = true; }
    // Sub-options.
    enum : unsigned char {
        kClear = 0,
        kSinceReboot = 1,
        kSinceShutdown = 2,
        kLogInfo = 3,
        kAllEvents = 4,
        kIncludeDeleted = 5,
        kLatest = 6,
        kCcInconsistencies = 7,
    };
    // Class filter bits; 0: no filter.
    enum : unsigned char {
        kFilterInfo = 8,
        kFilterWarning = 16,
        kFilterCritical = 32,
        kFilterFatal = 64,
    };

    AdpEventLogPo(unsigned short tokenId, const string& fileName, unsigned char suboption, unsigned char eventFilter,
                  unsigned short numEvents, const ArrayList<unsigned char>* ldList, bool append,
                  unsigned char displayId);
    ~AdpEventLogPo() override;

    // The first copy of a run writes the file afresh, every later one
    // appends to it: -aALL gives each adapter a copy, in adapter order.
    ParsedObject* clone() const override;

    string getFileName() const { return fileName_; }
    unsigned char getSuboption() const { return suboption_; }
    unsigned char getEventFilter() const { return eventFilter_; }
    bool getAppend() const { return appendFile_; }
    unsigned short getNumEvents() const { return numEvents_; }
    // The logical drives (64 alone: all of them); kept by the object.
    const ArrayList<unsigned char>* getLdList() const { return &ldList_; }

private:
    AdpEventLogPo(const AdpEventLogPo&) = default;

    // No copy made yet in this run.
    static bool firstPo_;

    string fileName_;
    unsigned char suboption_;
    unsigned char eventFilter_;
    bool appendFile_;
    unsigned short numEvents_;
    ArrayList<unsigned char> ldList_;
};

#endif
