#ifndef BREVANT_OSVXPRINT_H
#define BREVANT_OSVXPRINT_H

#include "VxPrint.h"

class FileHandle;

class OsVxPrint : public VxPrint {
public:
    OsVxPrint();
    ~OsVxPrint() override;

    void print(string const& printString) override;
    void setFileName(string const& printFileName) override;
    void closeFile() override;

private:
    void waitForPage();
    void copyToFile(string const& printString);

    // The print file, opened on the first copy and kept for the run (a run
    // prints hundreds of pieces); each copy is written through at once.
    FileHandle* file_ = nullptr;
    string fileName_;
    bool filePrivate_ = false;
};

#endif
