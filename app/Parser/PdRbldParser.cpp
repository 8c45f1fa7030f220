/*
 * Supplies the rebuild command's token, keyword and parsed object to PdOperationParser, which
 * gathers the drives and the operation beforehand.
 */
#include "PdRbldParser.h"

#include <new>

#include "ParserFactoryRegistration.h"
#include "PdRebuildParsedObject.h"

static ParserFactoryRegistration<PdRbldParser> gPdRbldParserRegDummy;

PdRbldParser::PdRbldParser(unsigned short) : PdOperationParser(TOKEN_PDRBLD, "PDRbld") {}

ParsedObject* PdRbldParser::newOperationObject(unsigned char displayId) {
    return new (std::nothrow) PdRebuildParsedObject(TOKEN_PDRBLD, &pdList_, operation_, displayId);
}
