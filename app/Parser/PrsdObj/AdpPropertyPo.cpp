/*
 * Funnels the two shorter constructors into the full one, which alone sets the fields, so that
 * values left out get the same marker.
 */
#include "AdpPropertyPo.h"

AdpPropertyPo::AdpPropertyPo(unsigned short tokenId, unsigned short item, std::uint32_t value,
                             unsigned char displayCtrlId)
    : AdpPropertyPo(tokenId, item, value, kNotGiven, kNotGiven, kNotGiven, displayCtrlId) {}

// Here the second value lands in Value2_, while Value1_ and Value3_ stay 0xFF. In the shorter form
// Value2_ reads 255, not 0xFFFFFFFF.
AdpPropertyPo::AdpPropertyPo(unsigned short tokenId, unsigned short item, std::uint32_t value, std::uint32_t value2,
                             unsigned char displayCtrlId)
    : AdpPropertyPo(tokenId, item, value, kNotGiven, value2, kNotGiven, displayCtrlId) {}

AdpPropertyPo::AdpPropertyPo(unsigned short tokenId, unsigned short item, std::uint32_t value, std::uint8_t value1,
                             std::uint32_t value2, std::uint8_t value3, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId),
      itemIndex_(item),
      Value_(value),
      Value1_(value1),
      Value2_(value2),
      Value3_(value3) {}

AdpPropertyPo::~AdpPropertyPo() {}

ParsedObject* AdpPropertyPo::clone() const { return new AdpPropertyPo(*this); }
