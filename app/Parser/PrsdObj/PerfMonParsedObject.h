// Parsed -PerfMon: the request (start, stop or get results), what was given
// with it (an interval, a format) and its value (the interval in minutes,
// or the CSV format), and the results file.
#ifndef PERFMONPARSEDOBJECT_H
#define PERFMONPARSEDOBJECT_H

#include "OstString.h"
#include "ParsedObject.h"

class PerfMonParsedObject : public ParsedObject {
public:
    enum Option : unsigned char { kStart = 0, kStop = 1, kGetResults = 2 };
    enum Suboption : unsigned char { kNone = 0, kInterval = 3, kFormat = 4 };
    static const unsigned short kFormatCsv = 5;

    PerfMonParsedObject(unsigned short tokenId, unsigned char option, unsigned char suboption,
                        unsigned short suboptionVal, const string& fileName, unsigned char displayCtrlId);
    ParsedObject* clone() const override;

    unsigned char getOption() const { return option_; }
    unsigned char getSuboption() const { return suboption_; }
    unsigned short getSuboptionVal() const { return suboptionVal_; }
    string getFileName() const { return fileName_; }

private:
    unsigned char option_;
    unsigned char suboption_;
    unsigned short suboptionVal_;
    string fileName_;
};

#endif
