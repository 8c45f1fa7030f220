// The data provider's table of execute functions, one per command kind.
// Searched newest first, so a later registration hides an earlier one.
#ifndef TDXDPEXECUTEMETHODLIST_H
#define TDXDPEXECUTEMETHODLIST_H

#include <cstdint>

#include "TdxDPExecuteMethod.h"

struct _TdxDPExecuteMethodInfoT {
    std::uint16_t methodId;
    TdxDPExecuteMethod method;
};

class TdxDPExecuteMethodList {
public:
    static constexpr unsigned kMaxMethods = 32;

    TdxDPExecuteMethodList();
    ~TdxDPExecuteMethodList();

    // Ignored once 32 entries are in use.
    void add(std::uint16_t id, const TdxDPExecuteMethod& method);
    // The newest method registered for `id`, or the empty functor.
    TdxDPExecuteMethod findExecuteMethod(std::uint16_t id) const;

private:
    _TdxDPExecuteMethodInfoT list_[kMaxMethods];
    std::uint8_t executeMethodCount_;
    TdxDPExecuteMethod defaultExecuteMethod_;
};

#endif
