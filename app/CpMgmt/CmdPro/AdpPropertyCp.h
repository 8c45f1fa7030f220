// -AdpGetProp reads one controller property and prints its line;
// -AdpSetProp changes one inside a controller-properties update (written back
// once, when something changed) and prints one success or failure line.
#ifndef ADPPROPERTYCP_H
#define ADPPROPERTYCP_H

#include <cstdint>
#include <string>

#include "CommandProcessor.h"
#include "TokenIds.h"
#include "_CV_CTRL_INFO.h"

class Adapter;
class AdpPropertyPo;

class ParsedObject;

class AdpPropertyCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPSETPROP, TOKEN_ADPGETPROP};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Whether this form changes the controller. -AdpGetProp only reads.
    static bool changesController(const ParsedObject& po);

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // 0 when write-back caching could be used at once, else -1 (the reason
    // is printed).
    int CheckCachePolicyImmediateWB(CpController* cpController);

    // What one run works on: the adapter, the property and its value, the
    // controller information read at the start and the controller's OEM.
    struct Call {
        CpController* cp;
        Adapter* adapter;
        unsigned displayId;
        unsigned short item;
        std::uint32_t value;
        const AdpPropertyPo* po;
        const _CV_CTRL_INFO* info;
        int oem;
    };

private:
    int getProperty(Call& call, int status);
    int setProperty(Call& call);
};

#endif
