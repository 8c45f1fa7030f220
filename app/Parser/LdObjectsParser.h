// Parser base of the commands that take a logical-drive list: -L with
// numbers (kept in the order given, duplicates kept) or -LALL (kept as 64).
#ifndef LDOBJECTSPARSER_H
#define LDOBJECTSPARSER_H

#include "Parser.h"

class LdObjectsParser : public Parser {
public:
    // ldList_ value that stands for all logical drives (-LALL only).
    static const unsigned char kAllLds = 64;
    // Largest logical-drive target id a user can name.
    static const int kMaxLdNumber = 63;

    ~LdObjectsParser() override;

protected:
    explicit LdObjectsParser(unsigned short tokenId);

    // -L n, n, ...: -1 when a number is missing its value or cannot be a
    // target id (above 63, so that no typed number means "all").
    int handleLdToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleAllLdToken(ArrayList<Token*>* tokens, unsigned char index);

    ArrayList<unsigned char> ldList_;
};

#endif
