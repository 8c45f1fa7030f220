// Handling of arguments that recur across commands: the file name after -f
// and lists of drives written as enclosure:slot pairs.
#ifndef PARSERUTIL_H
#define PARSERUTIL_H

#include "ArrayList.h"
#include "OstString.h"

class Token;
class EnclSlotId;

// A new list owned by the caller, together with its EnclSlotId objects.
typedef ArrayList<EnclSlotId*> EnclSlotIdList;

class ParserUtil {
public:
    // Enclosure ids with a meaning of their own on the command line.
    static const unsigned short kNoEnclosure = 0xFFFF;    // [:S]
    static const unsigned short kLoneEnclosure = 0xCCCC;  // [?:S]
    static const unsigned short kMaxEnclosureId = 0xFFFE;

    // Handler of -f: marks it and the following text token processed and
    // keeps the text as the file name; -1 without a text.
    static int handleFileToken(ArrayList<Token*>* tokens, unsigned char index);
    // A copy of the file name of the last -f handled.
    static string getFileName();

    // Splits "E:S,E:S ..." (commas and blanks separate pieces) into a new
    // list; null for no text or when any piece is not a valid pair.
    static EnclSlotIdList* getEnclIdSlotIdList(const char* text);
    // One "E:S" piece: 0 and both values written, or 1 when the piece is not
    // of that form or a number is out of range (enclosure above 0xFFFE,
    // slot above 255).
    static int extractEnclIdSlotId(const char* piece, unsigned short* enclosure, unsigned char* slot);
    // Deletes every entry of a list and the list.
    static void freeEnclIdSlotIdList(EnclSlotIdList* list);

    // The integer value of a number token (TOKEN_NUMBER): 0 and the value, or -1
    // when the token carries no integer.
    static int getIntValue(Token* token, int* value);

    // Stand-in for the framework's parser look-aheads until they land on main.
    static Token* tokenAt(ArrayList<Token*>* tokens, unsigned at);
    static bool takeNumber(ArrayList<Token*>* tokens, unsigned at, int* value);
    static bool takeText(ArrayList<Token*>* tokens, unsigned at, string* text);
    static bool takeFlag(ArrayList<Token*>* tokens, unsigned at, unsigned short tokenId);

private:
    ParserUtil();
    virtual ~ParserUtil();

    static string fileName_;
};

#endif
