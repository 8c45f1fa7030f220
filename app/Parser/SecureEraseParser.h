// Parser of -SecureErase: the action (-Start with its erase type, patterns,
// -DeleteVd and -Force; -Stop; -ShowProg; -ProgDsply), the target (-PhysDrv
// [E:S,...], -L numbers or -LALL) and the adapter selection.
#ifndef SECUREERASEPARSER_H
#define SECUREERASEPARSER_H

#include <memory>
#include <vector>

#include "EnclSlotId.h"
#include "LdObjectsParser.h"

class SecureEraseParser : public LdObjectsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_SECUREERASE};
    explicit SecureEraseParser(unsigned short tokenId);

    // Null as well when neither drives nor logical drives were named.
    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

    int handleTokenStart(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenErasePattern(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenDeleteVd(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenEnclSlotIdList(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenForce(ArrayList<Token*>* tokens, unsigned char index);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    bool LdDel_;
    // The drives, shared by every parsed object of the line and their
    // copies; null when no drive list was given or it was malformed.
    std::shared_ptr<const std::vector<EnclSlotId>> esIdListPtr_;
    unsigned short actItem_;
    unsigned char erasePatternA_;
    unsigned char erasePatternB_;
    unsigned short eraseType_;
    bool force_;
};

#endif
