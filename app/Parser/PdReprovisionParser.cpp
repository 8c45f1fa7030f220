/*
 * Parses two command words with one class and hands the drives and the force flag to a
 * PdReprovisionParsedObject. The token id given to the constructor picks the keyword and is passed
 * on in the object, so later code can tell the two commands apart.
 */
#include "PdReprovisionParser.h"

#include <new>

#include "EnclSlotId.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "PdReprovisionParsedObject.h"

static ParserFactoryRegistration<PdReprovisionParser> gPdReprovisionParserRegDummy;

PdReprovisionParser::PdReprovisionParser(unsigned short tokenId)
    : PdStateParser(tokenId, tokenId == TOKEN_PDREPROVISION ? "PDREPROVISION" : "PDInstantSecureErase"),
      forceReProvision_(false) {
    addMasterToken(TOKEN_FORCE, "Force");
    registerHandler(TOKEN_FORCE, &PdReprovisionParser::handleForceToken);
}

int PdReprovisionParser::handleForceToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_FORCE)) return -1;
    forceReProvision_ = true;
    return 0;
}

ParsedObject* PdReprovisionParser::newParsedObject(unsigned char displayId) {
    EnclSlotIdList* drives = list();
    if (drives == nullptr) return nullptr;
    // Every object holds its own copy of the drives.
    std::vector<EnclSlotId> copy;
    for (unsigned i = 0; i < drives->getCount(); ++i) copy.push_back(*drives->get(static_cast<unsigned char>(i)));
    // listTaken() is not called here: the object works on its copy, so the list stays with
    // PdStateParser, whose destructor frees it.
    return new (std::nothrow) PdReprovisionParsedObject(tokenId_, copy, forceReProvision_, displayId);
}
