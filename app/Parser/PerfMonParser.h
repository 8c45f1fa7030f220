// Parser of -PerfMon {-Start [-interval <minutes>] | -Stop |
// -GetResults [-format csv] -f <file>}: start a collection of I/O metrics
// (5 minutes unless an interval of 1 to 1440 minutes is given), stop it, or
// fetch its results into a file.
#ifndef PERFMONPARSER_H
#define PERFMONPARSER_H

#include "Parser.h"
#include "TokenIds.h"

class PerfMonParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PERFMON};
    static constexpr int kMaxInterval = 1440;

    explicit PerfMonParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
    int handleSuboptionToken(ArrayList<Token*>* tokens, unsigned char index);

private:
    unsigned char option_ = 0;
    unsigned char suboption_ = 0;
    unsigned short suboptionVal_ = 0;
};

#endif
