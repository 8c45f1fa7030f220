// The one way a run ends after the driver refused a request: the system's
// error text after "ioctl error", logs and the print file flushed, exit
// status 1.
#ifndef SOLARISFATAL_H
#define SOLARISFATAL_H

class SolarisFatal {
public:
    [[noreturn]] static void ioctlFailed();
};

#endif
