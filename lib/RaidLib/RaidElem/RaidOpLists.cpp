// Compile-time check of the RAID-model operation lists: in every row the
// arguments are the parameters' names, all of them, in their order, so that
// a forwarder passes each value to the parameter of the same place (a row
// that swapped two parameters of one type would still compile).
#include <cstddef>

#include "AdapterOps.h"
#include "PdOps.h"
#include "VdOps.h"

namespace {

constexpr bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The end of the list entry that starts at `at`: the next comma outside angle
// brackets and parentheses, or the closing parenthesis of the list.
constexpr std::size_t entryEnd(const char* text, std::size_t at) {
    int depth = 0;
    for (; text[at] != '\0'; ++at) {
        char c = text[at];
        if (c == '<' || c == '(') ++depth;
        if (c == '>') --depth;
        if (c == ')' && depth-- == 0) return at;
        if (c == ',' && depth == 0) return at;
    }
    return at;
}

// Where the name an entry ends with stops (before a default argument and
// trailing blanks), and where it starts.
constexpr std::size_t nameEnd(const char* text, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (text[i] == '=') to = i;
    }
    while (to > from && text[to - 1] == ' ') --to;
    return to;
}
constexpr std::size_t nameStart(const char* text, std::size_t from, std::size_t end) {
    while (end > from && isNameChar(text[end - 1])) --end;
    return end;
}

constexpr bool sameText(const char* a, std::size_t aFrom, std::size_t aTo, const char* b, std::size_t bFrom,
                        std::size_t bTo) {
    if (aTo - aFrom != bTo - bFrom) return false;
    for (std::size_t i = 0; i < aTo - aFrom; ++i) {
        if (a[aFrom + i] != b[bFrom + i]) return false;
    }
    return true;
}

// `params` and `args` as the preprocessor spells them: "(U8* out, U8 level)"
// and "(out, level)".
constexpr bool argumentsAreTheParameters(const char* params, const char* args) {
    std::size_t p = 1;
    std::size_t a = 1;
    while (true) {
        while (params[p] == ' ') ++p;
        while (args[a] == ' ') ++a;
        bool paramsDone = params[p] == ')';
        bool argsDone = args[a] == ')';
        if (paramsDone || argsDone) return paramsDone && argsDone;
        std::size_t pe = entryEnd(params, p);
        std::size_t ae = entryEnd(args, a);
        std::size_t nameTo = nameEnd(params, p, pe);
        std::size_t nameFrom = nameStart(params, p, nameTo);
        std::size_t argTo = nameEnd(args, a, ae);
        // A parameter without a name, or one that is only a type.
        if (nameFrom == nameTo || nameFrom == p) return false;
        if (!sameText(params, nameFrom, nameTo, args, a, argTo)) return false;
        if (params[pe] == ')' || args[ae] == ')') {
            p = pe;
            a = ae;
        } else {
            p = pe + 1;
            a = ae + 1;
        }
    }
}

static_assert(argumentsAreTheParameters("(U8* out, U8 level)", "(out, level)"), "names in order");
static_assert(argumentsAreTheParameters("()", "()"), "no parameters");
static_assert(argumentsAreTheParameters("(const ArrayList<U16>* list, U32 n = 0)", "(list, n)"), "defaults");
static_assert(!argumentsAreTheParameters("(U32 a, U32 b)", "(b, a)"), "swapped");
static_assert(!argumentsAreTheParameters("(U32 a, U32 b)", "(a)"), "one missing");
static_assert(!argumentsAreTheParameters("(U32 a)", "(a, b)"), "one too many");
static_assert(!argumentsAreTheParameters("(U32)", "(U32)"), "unnamed");

#define BREVANT_RAID_OP_CHECK(name, result, params, args)    \
    static_assert(argumentsAreTheParameters(#params, #args), \
                  #name ": the arguments must be the parameters' names, in order");
BREVANT_ADAPTER_OPS(BREVANT_RAID_OP_CHECK)
BREVANT_PD_OPS(BREVANT_RAID_OP_CHECK)
BREVANT_VD_OPS(BREVANT_RAID_OP_CHECK)
#undef BREVANT_RAID_OP_CHECK

}  // namespace
