// -PDHSP -Set [-Dedicated -ArrayN,...] [-EnclAffinity] [-nonRevertible] |
// -Rmv -PhysDrv [E:S,...]: each drive named becomes a global or dedicated
// hot spare, or stops being one. The drive list and the configuration are
// read once, raw, and every drive is checked against them; the first that
// fails ends the command.
#ifndef PDHSPCP_H
#define PDHSPCP_H

#include <cstdint>

#include "PdStateCp.h"
#include "TokenIds.h"

class PdCfgReader;
class PdHspParsedObject;

class PdHspCp : public PdStateCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDHSP};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    int process(CpController* cpController, ParsedObject* parsedObject) override;

private:
    // Makes the drive a spare; 0 or the result of the command.
    int setSpare(CpController* cpController, PdHspParsedObject* po, const PdCfgReader& cfg, int displayId,
                 std::uint16_t deviceId, std::uint32_t ref, const char* enclText, int slot);
};

#endif
