#include "TarnlibTdxDp.h"

TarnlibTdxDp* TarnlibTdxDp::instance_ = nullptr;

TarnlibTdxDp::TarnlibTdxDp() : TarnlibDp(string("tarnlib"), string("ProcessLibCommand")) {}

TarnlibTdxDp::~TarnlibTdxDp() {}

TarnlibTdxDp* TarnlibTdxDp::getInstance() {
    // Never destroyed: the library stays loaded until the process ends.
    if (!instance_) instance_ = new TarnlibTdxDp();
    return instance_;
}
