// Handling of arguments that recur across commands: the file name after -f,
// lists of drives written as enclosure:slot pairs, and the look-aheads a
// handler uses for the tokens that follow its option.
#ifndef PARSERUTIL_H
#define PARSERUTIL_H

#include <functional>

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
    // Forgets the file name, as at the start of a process (for a caller
    // that runs several commands in one process).
    static void forgetFileName();

    // Splits "E:S,E:S ..." (commas and blanks separate pieces) into a new
    // list; null for no text or when any piece is not a valid pair.
    static EnclSlotIdList* getEnclIdSlotIdList(const char* text);
    // One "E:S" piece: 0 and both values written, or 1 when the piece is not
    // of that form or a number is out of range (enclosure above 0xFFFE,
    // slot above 255).
    static int extractEnclIdSlotId(const char* piece, unsigned short* enclosure, unsigned char* slot);
    // Deletes every entry of a list and the list.
    static void freeEnclIdSlotIdList(EnclSlotIdList* list);
    // The bracketed drive list at `at` (TOKEN_CHANNEL_TARGET_LIST) into *list,
    // which it replaces (the old list freed): the token marked processed and
    // true; *list is null for a text that is no list of drives. False, *list
    // unchanged, for any other token.
    static bool takeDriveList(ArrayList<Token*>* tokens, unsigned at, EnclSlotIdList** list);

    // The integer value of a number token (TOKEN_NUMBER): 0 and the value, or -1
    // when the token carries no integer.
    static int getIntValue(Token* token, int* value);

    // Look-aheads at the token in position `at` of the line (the handler's
    // index for its own option, index + 1 for the token right after it).
    // Each takes the token only when it is of the kind asked for: it is
    // then marked processed and the answer is true. Otherwise nothing is
    // marked and the answer is false, also past the end of the line.
    //
    //     if (!ParserUtil::takeFlag(tokens, index, TOKEN_R)) return -1;
    //     int level = 0;
    //     if (!ParserUtil::takeNumber(tokens, index + 1u, &level)) return -1;
    //
    // The token in position `at`, or null past the end of the line.
    static Token* tokenAt(ArrayList<Token*>* tokens, unsigned at);
    // A number token (TOKEN_NUMBER carrying an integer) and its value.
    static bool takeNumber(ArrayList<Token*>* tokens, unsigned at, int* value);
    // A number token whose typed value lies in [low, high]: 0 and the value
    // (also one above 2147483647 when high allows it). -1 for any other
    // token (nothing marked), and for a number outside the range, which is
    // then refused through refuseValue (the token marked processed):
    //
    //     std::uint32_t count = 0;
    //     if (ParserUtil::takeNumberIn(tokens, index + 1u, 0, 255, &count) != 0) return -1;
    static int takeNumberIn(ArrayList<Token*>* tokens, unsigned at, unsigned long long low, unsigned long long high,
                            unsigned long long* value);
    // The one message for a typed value that its field cannot hold: the
    // value as typed, the option it was typed for and the valid range, as
    // "Invalid value 300 for -MaxConcurrentPD! Valid values are 0 ~ 255.";
    // -1, for the handler to return. The parse then fails.
    static int refuseValue(const char* value, const char* option, const char* low, const char* high);
    static int refuseValue(const char* value, const char* option, unsigned long long low, unsigned long long high);
    // The value of the number at `at` as typed, refused for the option
    // before it; -1.
    static int refuseNumber(ArrayList<Token*>* tokens, unsigned at, unsigned long long low, unsigned long long high);
    // The same with the bounds as texts ("0", "63, 65 ~ 255"), for a range
    // that is not one span of numbers.
    static int refuseNumber(ArrayList<Token*>* tokens, unsigned at, const char* low, const char* high);
    // The keyword as typed (with its "-" when it had one), for messages;
    // "" for a token that is no keyword.
    static string optionName(Token* token);
    // The checks every command line passes around its handlers: before
    // them, a number a dropped "-" stood right before is refused (no option
    // takes a negative number), unless `dashIsSyntax` says the command
    // writes that dash before the value, or the number is zero ("-0" is
    // never negative); after them, a number above 2147483647 that a handler
    // took as an int. Each refusal prints its message; false then.
    static bool checkSigns(ArrayList<Token*>* tokens, const std::function<bool(unsigned at)>& dashIsSyntax);
    static bool checkWidths(ArrayList<Token*>* tokens);
    // A text token (TOKEN_ALPHANUM_CONSTANT) and its text.
    static bool takeText(ArrayList<Token*>* tokens, unsigned at, string* text);
    // The keyword `tokenId`.
    static bool takeFlag(ArrayList<Token*>* tokens, unsigned at, unsigned short tokenId);
    // The one action of a command anywhere from position `from` to the end of
    // the line: each token isAction accepts is taken, its id kept in *action
    // (left as it was when there is none); -1 when there are two.
    static int takeAction(ArrayList<Token*>* tokens, unsigned from,
                          const std::function<bool(unsigned short tokenId)>& isAction, unsigned short* action);

private:
    ParserUtil();
    virtual ~ParserUtil();

    static string fileName_;
};

#endif
