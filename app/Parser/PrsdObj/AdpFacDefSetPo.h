// Parsed -AdpFacDefSet: the adapter only.
#ifndef ADPFACDEFSETPO_H
#define ADPFACDEFSETPO_H

#include "ParsedObject.h"

// Needs no fields of its own; the token id and adapter sit in ParsedObject.
class AdpFacDefSetPo : public ParsedObject {
public:
    AdpFacDefSetPo(unsigned short tokenId, unsigned char displayCtrlId);
    ParsedObject* clone() const override;
};

#endif
