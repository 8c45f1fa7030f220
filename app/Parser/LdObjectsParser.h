// Parser base of the commands that take a logical-drive list: -L with
// numbers (kept in the order given, a number given again kept once) or
// -LALL (kept as 64).
#ifndef LDOBJECTSPARSER_H
#define LDOBJECTSPARSER_H

#include "Parser.h"

class LdObjectsParser : public Parser {
public:
    // ldList_ value that stands for all logical drives (-LALL only).
    static const unsigned char kAllLds = 64;
    // Largest logical-drive number a user can name: what the 8-bit target
    // id holds. A number the configuration has no drive for is reported by
    // the command (kAllLds aside).
    static const int kMaxLdNumber = 255;

    ~LdObjectsParser() override;

protected:
    explicit LdObjectsParser(unsigned short tokenId);

    // -L n, n, ...: -1 when a number is missing its value or cannot be a
    // target id (above 255), and for 64, so that no typed number silently
    // means "all" (with a command that deletes or initialises, every drive).
    int handleLdToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleAllLdToken(ArrayList<Token*>* tokens, unsigned char index);

    ArrayList<unsigned char> ldList_;
};

#endif
