// Parsed -LDCC, -LDInit and -LDBI: the logical-drive selection, the chosen
// sub-operation (its token id: -Start, -Abort, -Suspend, -Resume,
// -ShowProg, -ProgDsply, -Enbl, -Dsbl or -getSetting) and the -full and
// -force options.
#ifndef LDOPERATIONPARSEDOBJECT_H
#define LDOPERATIONPARSEDOBJECT_H

#include "LdParsedObject.h"

class LdOperationParsedObject : public LdParsedObject {
public:
    LdOperationParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList, unsigned short operation,
                            bool fullInit, bool forceCC, unsigned char displayCtrlId);
    ~LdOperationParsedObject() override;

    ParsedObject* clone() const override;

    unsigned short getActionId() const { return operation_; }
    // -full: a full rather than a fast initialisation (-LDInit -Start).
    bool isFullInit() const { return fullInIt_; }
    // -force: check a logical drive that is not consistent (-LDCC -Start).
    bool isForceCC() const { return forceCC_; }

private:
    LdOperationParsedObject(const LdOperationParsedObject&) = default;

    bool fullInIt_;
    bool forceCC_;
    unsigned short operation_;
};

#endif
