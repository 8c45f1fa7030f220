// The firmware-interface data provider: one execute function per command
// kind, each calling the platform transport of the subclass.
#ifndef TDXDATAPROVIDER_H
#define TDXDATAPROVIDER_H

#include <cstdint>

#include "DataProvider.h"
#include "TdxDPExecuteMethodList.h"
#include "TdxDpErrors.h"
#include "TdxStat.h"

class TdxDataProvider : public DataProvider {
public:
    // The platform's provider. Linux: type 0 or 0xFF gives the library
    // transport, any other type null. Solaris: the ioctl transport for every
    // type. Defined by the platform binding.
    static TdxDataProvider* getInstance(std::uint8_t type);

    // The kind's registered method, its 16-bit result zero-extended; -1 when
    // no method serves the kind.
    int execute(DpParams* params) override;
    int isSupported(int kind) override;
    ~TdxDataProvider() override;

    void registerExecuteMethod(std::uint16_t id, const TdxDPExecuteMethod& method);
    int getTdxErrorCode() const;

    // Platform transports: the firmware status (0 to 255), -1 for a command
    // that cannot be sent, or another transport status.
    virtual int executeDcmd(DpParams* params) = 0;
    virtual int executeDcdb(DpParams* params) = 0;
    virtual int executeDrv(DpParams* params) = 0;
    virtual int executeStp(DpParams* params) = 0;

    // A transport result as the 16-bit status the caller receives: -1, and
    // any value that 16 bits cannot hold, become 0xFFFF (a failure outside
    // the firmware), so that no failure ever reads as 0.
    static std::uint16_t toStatus16(int result);

protected:
    TdxDataProvider();

    TdxDpErrors* tdxDpErrorPtr_;

private:
    unsigned short callDcmd(DpParams* p) { return toStatus16(executeDcmd(p)); }
    unsigned short callDcdb(DpParams* p) { return toStatus16(executeDcdb(p)); }
    unsigned short callDrv(DpParams* p) { return toStatus16(executeDrv(p)); }
    unsigned short callStp(DpParams* p) { return toStatus16(executeStp(p)); }

    TdxDPExecuteMethodList* executeMethodListPtr_;
};

#endif
