#ifndef BREVANT_OSVXPRINT_H
#define BREVANT_OSVXPRINT_H

#include "VxPrint.h"

class OsVxPrint : public VxPrint {
public:
    void print(string const& printString) override;

private:
    void waitForPage();
    void copyToFile(string const& printString);
};

#endif
