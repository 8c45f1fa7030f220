#include "VxPrint.h"

#include "OsVxPrint.h"

namespace {

#if defined(BREVANT_SOLARIS)
char const kDefaultPrintFile[] = "/tmp/Tolvant.log";
bool const kDefaultPrivate = true;
#else
char const kDefaultPrintFile[] = "Tolvant.log";
bool const kDefaultPrivate = false;
#endif

}  // namespace

VxPrint::VxPrint()
    : displayValue_(kScreen | kFile),
      pageBreakLineCount_(0),
      curLine_(0),
      printFileName_(kDefaultPrintFile),
      privateFile_(kDefaultPrivate),
      out_(stdout),
      in_(stdin) {}

char const* VxPrint::defaultFileName() { return kDefaultPrintFile; }

void VxPrint::setFileName(string const& printFileName) {
    printFileName_ = printFileName;
    bool builtIn = printFileName_ == string(kDefaultPrintFile);
    privateFile_ = kDefaultPrivate && builtIn;
}

void VxPrint::reset() {
    closeFile();
    displayValue_ = kScreen | kFile;
    pageBreakLineCount_ = 0;
    curLine_ = 0;
    setFileName(string(kDefaultPrintFile));
    out_ = stdout;
    in_ = stdin;
}

VxPrint* VxPrint::getInstance() {
    static OsVxPrint instance;
    return &instance;
}
