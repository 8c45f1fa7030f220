// Parsed -AdpSetProp / -AdpGetProp: the property item and up to four values.
#ifndef ADPPROPERTYPO_H
#define ADPPROPERTYPO_H

#include <cstdint>

#include "ParsedObject.h"

class AdpPropertyPo : public ParsedObject {
public:
    // A value that was not given.
    static constexpr std::uint8_t kNotGiven = 0xFF;

    AdpPropertyPo(unsigned short tokenId, unsigned short item, std::uint32_t value, unsigned char displayCtrlId);
    AdpPropertyPo(unsigned short tokenId, unsigned short item, std::uint32_t value, std::uint32_t value2,
                  unsigned char displayCtrlId);
    AdpPropertyPo(unsigned short tokenId, unsigned short item, std::uint32_t value, std::uint8_t value1,
                  std::uint32_t value2, std::uint8_t value3, unsigned char displayCtrlId);
    ~AdpPropertyPo() override;
    ParsedObject* clone() const override;

    unsigned short getIndex() const { return itemIndex_; }
    std::uint32_t getValue() const { return Value_; }
    std::uint8_t getValue1() const { return Value1_; }
    std::uint32_t getValue2() const { return Value2_; }
    std::uint8_t getValue3() const { return Value3_; }

private:
    unsigned short itemIndex_;
    std::uint32_t Value_;
    std::uint8_t Value1_;   // performance mode: maximum flush lines
    std::uint32_t Value2_;  // power-saving schedule time, or number of ordered I/Os
    std::uint8_t Value3_;   // performance mode: maximum drive latency (ms)
};

#endif
