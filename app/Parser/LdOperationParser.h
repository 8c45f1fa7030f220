// Parser of -LDCC, -LDInit and -LDBI: exactly one sub-operation the command
// accepts, anywhere after the command word; -full and -force; a
// logical-drive selection (-L numbers or -LALL) and the adapter selection.
#ifndef LDOPERATIONPARSER_H
#define LDOPERATIONPARSER_H

#include "LdObjectsParser.h"

class LdOperationParser : public LdObjectsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDCC, TOKEN_LDINIT, TOKEN_LDBI};

    explicit LdOperationParser(unsigned short tokenId);
    ~LdOperationParser() override;

    // Null as well when no logical drive was selected.
    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

    // Whether `command` (-LDCC, -LDInit or -LDBI) takes the sub-operation
    // with this token id.
    static bool acceptsOperation(unsigned short command, unsigned short operation);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    // The command word: takes the one sub-operation of the line (-1 when
    // there is none, or more than one).
    int handleLdOpToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleFullToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleForceToken(ArrayList<Token*>* tokens, unsigned char index);

    unsigned short actItem_;
    bool fullInIt_;
    bool forceCC_;
};

#endif
