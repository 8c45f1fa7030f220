// Base of the parsers of the commands that create logical drives
// (-CfgLdAdd, -CfgEachDskRaid0, -CfgSpanAdd, -CfgAllFreeDrv): the options
// that describe the new logical drives, one handler per group. Each option
// becomes a field value; the sizes, drive lists and the hot-spare list are
// collected in command-line order. Values are kept as typed: which levels,
// strips, sizes and drive counts the controller can build is the
// processors' check. A value that does not fit its field is refused here
// rather than cut to the field's width, where the cut would ask for another
// logical drive than the one typed.
#ifndef CFGPARSER_H
#define CFGPARSER_H

#include <initializer_list>

#include "CfgLists.h"
#include "ParsedObject.h"
#include "Parser.h"

class CfgParser : public Parser {
public:
    ~CfgParser() override;

    // What a field holds while its option was not given.
    static const unsigned char kNotGiven = 0xFF;
    static const unsigned short kStripNotGiven = 0xFFFF;
    static const unsigned char kPowerSavingNotGiven = 25;

    // A decimal number typed after -sz ("1.5", "10.25", ".5"): its whole part and
    // its fraction in thousandths (digits past the third are below what a
    // thousandth keeps and are dropped). False for a whole part that does
    // not fit 64 bits or a text that is no decimal number.
    static bool decimalParts(const char* text, U64* whole, unsigned* thousandths);
    // A size in `unit` 0 (MB), 1 (GB) or 2 (TB) in 512-byte blocks; false
    // when the count does not fit 64 bits.
    static bool sizeInBlocks(U64 whole, unsigned thousandths, unsigned unit, U64* blocks);

protected:
    explicit CfgParser(unsigned short tokenId);

    int handleTokenAfterLd(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenWrPolicy(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenRdPolicy(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenIOPolicy(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenBadBBU(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenStrpSz(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenRaidLevel(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenldSize(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index);
    int handleEncryptTypeToken(ArrayList<Token*>* tokens, unsigned char index);
    int handlePowerSavingsLevelToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenCache(ArrayList<Token*>* tokens, unsigned char index);

    unsigned char raidLevel_;
    unsigned char readPolicy_;
    unsigned char writePolicy_;
    unsigned char cachePolicy_;
    unsigned char badBbu_;
    unsigned short strpSz_;
    unsigned char afterLd_;
    unsigned char encryptTypeLDCfg_;
    unsigned char powerSavingLevel_;
    CfgSizeList ldSizeList_;
    CfgPdListList* pdListListP_;
    CfgPdList hspList_;
    bool parsingHsp_;
    bool cache_;

    // A keyword option of a group: the keyword at `index` that is one of
    // `choices`, marked processed, its value in *field: 0, or -1.
    struct Choice {
        unsigned short id;
        unsigned char value;
    };
    static int takeChoice(ArrayList<Token*>* tokens, unsigned char index, std::initializer_list<Choice> choices,
                          unsigned char* field);

    // The parsed object of the add and span-add commands from what the
    // handlers collected (copies of the lists).
    ParsedObject* newAddParsedObject(unsigned char displayId, bool force, bool enblPI) const;

    // A keyword option that sets a flag: the keyword `id` at `index`,
    // marked processed, and *flag set: 0, or -1.
    static int takeSwitch(ArrayList<Token*>* tokens, unsigned char index, unsigned short id, bool* flag);

    // The number after the option at `index`, at most `largest`, both
    // tokens marked processed: 0, or -1.
    static int numberAfter(ArrayList<Token*>* tokens, unsigned char index, unsigned short id, int largest, int* value);
};

#endif
