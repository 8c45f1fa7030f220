// Parsed -AdpAEC: the action, the number of events to capture, the capture
// mode, a filter mask and its group, and the capture file of -get.
#ifndef ADAECPO_H
#define ADAECPO_H

#include <cstdint>

#include "OstString.h"
#include "ParsedObject.h"

class AdAECPo : public ParsedObject {
public:
    // Actions.
    enum : unsigned char {
        kStart = 1,
        kStop = 2,
        kDisable = 3,
        kCaptureMode = 4,
        kGet = 5,
        kShow = 6,
        kFilter = 7,
        kClearMask = 8,
    };

    AdAECPo(unsigned short tokenId, unsigned char suboption, std::uint32_t numEvents, unsigned char captureMode,
            std::uint32_t filterValue, unsigned char groupValue, const string& fileName, unsigned char displayId);
    ~AdAECPo() override;

    ParsedObject* clone() const override;

    string getFileName() const { return fileName_; }
    unsigned char getSuboption() const { return suboption_; }
    std::uint32_t getNumEvents() const { return numEvents_; }
    unsigned char getCaptureMode() const { return captureMode_; }
    std::uint32_t getFilterValue() const { return fltrVal_; }
    unsigned char getGroupValue() const { return grpVal_; }

private:
    AdAECPo(const AdAECPo&) = default;

    string fileName_;
    unsigned char suboption_;
    unsigned char captureMode_;
    unsigned char grpVal_;
    std::uint32_t numEvents_;
    std::uint32_t fltrVal_;
};

#endif
