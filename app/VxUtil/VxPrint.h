#ifndef BREVANT_VXPRINT_H
#define BREVANT_VXPRINT_H

// The print object: screen output with paging, and a copy of everything
// printed appended to the print file.

#include "OstString.h"

#include <cstdio>

class VxPrint {
public:
    static constexpr unsigned char kScreen = 1;  // display value bit 0
    static constexpr unsigned char kFile = 2;    // display value bit 1

    // The single print object (an OsVxPrint).
    static VxPrint* getInstance();

    VxPrint();
    virtual ~VxPrint() = default;

    virtual void print(string const& printString) = 0;

    virtual unsigned char getDisplayValue() const { return displayValue_; }
    virtual void setDisplayValue(unsigned char displayValue) { displayValue_ = displayValue; }
    virtual unsigned char getPageBreakLineCount() const { return pageBreakLineCount_; }
    virtual void setPageBreakLineCount(unsigned char n) { pageBreakLineCount_ = n; }
    virtual string getFileName() const { return printFileName_; }
    // A name other than the build's default print file is the user's own
    // file: never a private file in /tmp, and opened without following a
    // link like the default.
    virtual void setFileName(string const& printFileName);
    // The build's default print file ("Tolvant.log"; "/tmp/Tolvant.log" in
    // the Solaris build).
    static char const* defaultFileName();
    // Closes the print file if one is open; the next copy opens it again.
    virtual void closeFile() {}
    // The print object as at the start of a process: file closed, the
    // built-in print file, screen and file output on, no paging, standard
    // streams (for a caller that runs several commands in one process).
    void reset();
    virtual unsigned short getCurLine() const { return curLine_; }
    virtual void setCurLine(unsigned short curLine) { curLine_ = curLine; }

    // Whether the print file is opened as a fixed-name file in a shared
    // directory (no symbolic links, created 0600, regular files only): on
    // in the Solaris build, whose print file lives in /tmp.
    bool getPrivateFile() const { return privateFile_; }
    void setPrivateFile(bool privateFile) { privateFile_ = privateFile; }
    // Otherwise it is opened without following a symbolic link at its name
    // and only as a regular file with no second name (the Linux build's
    // default and every name the user gives).

    // Streams for the screen and for the page prompt's answer (standard
    // output and standard input unless changed, e.g. by tests).
    void setStreams(std::FILE* out, std::FILE* in) {
        out_ = out;
        in_ = in;
    }

protected:
    unsigned char displayValue_;
    unsigned char pageBreakLineCount_;
    unsigned short curLine_;
    string printFileName_;
    bool privateFile_;
    std::FILE* out_;
    std::FILE* in_;
};

#endif
