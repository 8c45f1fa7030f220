// Exposing logical drives needs nothing on this platform.
#ifndef TLEXPLD_H
#define TLEXPLD_H

#include "ExpLd.h"

// Keeps no state, and the private constructor leaves GetInstance as the way to obtain it.
class TlExpLd : public ExpLd {
public:
    static TlExpLd* GetInstance();
    unsigned int ExposeLdsToOs(Controller* ctrl, unsigned short targetId, int mode) override;
    // `name` is not written, so a caller must not expect text in it.
    unsigned int GetOSDriveName(int index, char* name, Controller* ctrl) override;
    unsigned int GetOSDriveNameForView(int index, char* name, Controller* ctrl) override;
    ~TlExpLd() override;

private:
    TlExpLd() {}
};

#endif
