// Exposing logical drives needs nothing on this platform.
#ifndef SOLEXPLD_H
#define SOLEXPLD_H

#include "ExpLd.h"

// ExpLd::GetInstance() ignores its type argument and leads here for any value, so callers share
// one object that adds no state.
class SolExpLd : public ExpLd {
public:
    static SolExpLd* GetInstance();
    unsigned int ExposeLdsToOs(Controller* ctrl, unsigned short targetId, int mode) override;
    unsigned int GetOSDriveName(int index, char* name, Controller* ctrl) override;
    unsigned int GetOSDriveNameForView(int index, char* name, Controller* ctrl) override;
    ~SolExpLd() override;

private:
    SolExpLd() {}
};

#endif
