/*
 * Stores the suboption as a plain number, unchecked; clone() copies it with the implicit copy
 * constructor.
 */
#include "CliVersionPo.h"

#include <new>

CliVersionPo::CliVersionPo(unsigned short tokenId, unsigned char suboption, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), suboption_(suboption) {}

CliVersionPo::~CliVersionPo() = default;

ParsedObject* CliVersionPo::clone() const { return new (std::nothrow) CliVersionPo(*this); }
