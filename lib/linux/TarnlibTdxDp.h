// The library transport bound to "tarnlib" and its "ProcessLibCommand"
// entry; one instance, kept for the whole run.
#ifndef TARNLIBTDXDP_H
#define TARNLIBTDXDP_H

#include "TarnlibDp.h"

class TarnlibTdxDp : public TarnlibDp {
public:
    static TarnlibTdxDp* getInstance();
    ~TarnlibTdxDp() override;

private:
    TarnlibTdxDp();
    static TarnlibTdxDp* instance_;
};

#endif
