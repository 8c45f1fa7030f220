// The operating-system services the Linux build needs beyond the C library:
// run-time loading of a shared library, the system log, sleeping and the
// environment.
#ifndef SYSTEM_H
#define SYSTEM_H

#include "OstString.h"

class System {
public:
    // Handle of the loaded library, or null.
    virtual void* loadLibrary(string name) = 0;
    virtual int closeLibrary(void* handle) = 0;
    virtual void* getSymbol(void* handle, string name) = 0;
    // Writes one system-log message: the format applied to the arguments.
    virtual void logEvent(int level, const char* format, ...) = 0;
    // The program's one pause (Pause.h): the whole time, after a signal too;
    // 0, the seconds left unslept.
    virtual unsigned sleepSeconds(unsigned seconds) = 0;
    virtual string getDefaultPath() = 0;
    virtual int reservedOperation() = 0;
    // The variable's value, or an empty string when it is not set.
    virtual string getEnv(string name) = 0;
    virtual ~System();

    // The Linux implementation; never null.
    static System* getInstance();
};

#endif
