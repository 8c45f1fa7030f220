/*
 * Holds the print object's start settings, written out both in the constructor and in reset(), so
 * a changed default must go into both.
 */
#include "VxPrint.h"

#include "HostPlatform.h"
#include "OsVxPrint.h"

VxPrint::VxPrint()
    : displayValue_(kScreen | kFile),
      pageBreakLineCount_(0),
      curLine_(0),
      printFileName_(hostPlatform().printFile),
      privateFile_(hostPlatform().privatePrintFile),
      out_(stdout),
      in_(stdin) {}

char const* VxPrint::defaultFileName() { return hostPlatform().printFile; }

void VxPrint::setFileName(string const& printFileName) {
    printFileName_ = printFileName;
    bool builtIn = printFileName_ == string(hostPlatform().printFile);
    privateFile_ = hostPlatform().privatePrintFile && builtIn;
}

void VxPrint::reset() {
    closeFile();
    displayValue_ = kScreen | kFile;
    pageBreakLineCount_ = 0;
    curLine_ = 0;
    setFileName(string(hostPlatform().printFile));
    out_ = stdout;
    in_ = stdin;
}

VxPrint* VxPrint::getInstance() {
    // Made at the first call and destroyed at normal program exit, when the OsVxPrint destructor
    // closes the print file.
    static OsVxPrint instance;
    return &instance;
}
