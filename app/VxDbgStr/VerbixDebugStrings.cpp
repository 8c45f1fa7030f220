/*
 * Serves debug-log texts from a constant table through one lookup object shared by all calls. The
 * high byte of an id is the module and the low byte the text within it, so 0x0301 is text 1 of
 * module 3.
 */
#include "VerbixDebugStrings.h"

#include "CodedTextTable.h"

namespace {

// Module 0: the command manager; 1: the tokenizer; 2: the parser;
// 3: command processing.
CodedTextTable::Row const kDebugRows[] = {
    {0x0000, "Fatal error - cannot get VXM instance"},
    {0x0001, "VXM instance created successfully"},
    {0x0002, "Fatal error - cannot create a new tokenizer"},
    {0x0003, "Created a new tokenizer successfully"},
    {0x0004, "Parser has parsed token list successfully"},
    {0x0005, "Get Instance of CpCtMgmt successfull"},
    {0x0100, "tokenize() method called on Tokenizer "},
    {0x0200, "Fatal error - cannot get Parser Factory Instance"},
    {0x0201, "Parser Factory Instance get successfull"},
    {0x0300, "Fatal error - failed to open file %s"},
    {0x0301, "TDX opcode 0x%.8x returned with error code 0x%.8x"},
    {0x0302, "Event Opcode: 0x%.8x, seqNum: %d, retCode: %d, Event Count: %d"},
    {0x0303, "Failed to get event count - error code %d"},
    {0x0304, "Failed to get event list - error code %d"},
};

}  // namespace

// Some texts are printf formats, and only the id is passed here, so filling them is left to the
// caller: 0x0302, for example, needs four values in the order its text names them.
string const& VerbixDebugStrings::getDebugString(unsigned short debugStringId) {
    static CodedTextTable const table(kDebugRows, sizeof kDebugRows / sizeof kDebugRows[0]);
    return table.get(debugStringId);
}
