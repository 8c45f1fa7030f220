// Firmware commands through the driver's ioctl: each command's frame is
// copied into one ioctl packet with its data.
#ifndef SOLARISTDXDATAPROVIDER_H
#define SOLARISTDXDATAPROVIDER_H

#include "TdxDataProvider.h"

class TdxDpParams;

class SolarisTdxDataProvider : public TdxDataProvider {
public:
    static SolarisTdxDataProvider* getInstance();

    int executeDcmd(DpParams* params) override;
    int executeDcdb(DpParams* params) override;
    int executeDrv(DpParams* params) override;
    int executeStp(DpParams* params) override;
    ~SolarisTdxDataProvider() override;

    // The status, or -1 for a command that cannot be sent.
    int fireIoctl(TdxDpParams* params);
    // The ioctl result; a negative one ends the run (SolarisFatal).
    static int issueIOCTL(unsigned long request, int fd, void* packet);

private:
    SolarisTdxDataProvider() {}
};

#endif
