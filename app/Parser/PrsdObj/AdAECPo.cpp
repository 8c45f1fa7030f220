/*
 * Stores the values of one parsed command unchanged and gives them out through getters. clone()
 * can use the private copy constructor because it is a member.
 */
#include "AdAECPo.h"

AdAECPo::AdAECPo(unsigned short tokenId, unsigned char suboption, std::uint32_t numEvents, unsigned char captureMode,
                 std::uint32_t filterValue, unsigned char groupValue, const string& fileName, unsigned char displayId)
    : ParsedObject(tokenId, displayId),
      fileName_(fileName),
      suboption_(suboption),
      captureMode_(captureMode),
      grpVal_(groupValue),
      numEvents_(numEvents),
      fltrVal_(filterValue) {}

AdAECPo::~AdAECPo() {}

ParsedObject* AdAECPo::clone() const { return new AdAECPo(*this); }
