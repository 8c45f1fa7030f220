#include "TarnlibTdxDp.h"

TarnlibTdxDp* TarnlibTdxDp::instance_ = nullptr;

TarnlibTdxDp::TarnlibTdxDp() : TarnlibDp(string("tarnlib"), string("ProcessLibCommand")) {}

TarnlibTdxDp::~TarnlibTdxDp() {}

TarnlibTdxDp* TarnlibTdxDp::getInstance() {
    // Never destroyed: the library stays loaded until the process ends.
    if (!instance_) instance_ = new TarnlibTdxDp();
    return instance_;
}

// Linux build: the library transport serves type 0 and 0xFF.
TdxDataProvider* TdxDataProvider::getInstance(std::uint8_t type) {
    if (type == 0 || type == 0xFF) return TarnlibTdxDp::getInstance();
    return nullptr;
}
