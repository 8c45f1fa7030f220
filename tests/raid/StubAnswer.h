#ifndef STUBANSWER_H
#define STUBANSWER_H

// What a stub's operation of the RAID-model lists answers: -1 for an int
// status, false, 0, an empty text or nothing for the other results. The
// arguments are taken only so that the generated overrides use their
// parameters.

#include <type_traits>

namespace StubAnswer {

template <class Result, class... Args>
Result fail(const Args&...) {
    if constexpr (std::is_same_v<Result, int>) {
        return -1;
    } else if constexpr (!std::is_void_v<Result>) {
        return Result();
    }
}

}  // namespace StubAnswer

// A stub override of one row of an operation list.
#define BREVANT_RAID_OP_STUB(name, result, params, args) \
    result name params override { return StubAnswer::fail<result> args; }

#endif
