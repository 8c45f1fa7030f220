#ifndef BREVANT_VXERROR_H
#define BREVANT_VXERROR_H

#include "OstString.h"

// The application error number and the printing of its text.
class VxError {
public:
    virtual ~VxError() = default;

    static void setErrorNumber(short errorNumber) { errorNumber_ = errorNumber; }
    static short getErrorNumber() { return errorNumber_; }
    static string const& getErrorString(short errorNumber);
    static void printErrorString(string const& errorString);

private:
    static inline short errorNumber_ = 0;
};

#endif
