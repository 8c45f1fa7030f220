/*
 * Adapts the shared drive-operation parsing of PdOperationParser to the copyback command, whose
 * parsed objects take the drive list and operation gathered there.
 */
#include "PdCopyBackParser.h"

#include <new>

#include "ParserFactoryRegistration.h"
#include "PdCopyBackParsedObject.h"

static ParserFactoryRegistration<PdCopyBackParser> gPdCopyBackParserRegDummy;

PdCopyBackParser::PdCopyBackParser(unsigned short) : PdOperationParser(TOKEN_PDCPYBK, "PDCpBk") {}

ParsedObject* PdCopyBackParser::newOperationObject(unsigned char displayId) {
    // The object gets the address of the parser's own pdList_, whose entries the base class
    // destructor deletes.
    return new (std::nothrow) PdCopyBackParsedObject(TOKEN_PDCPYBK, &pdList_, operation_, displayId);
}
