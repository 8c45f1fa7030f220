#ifndef BREVANT_CBFUNCTOR_H
#define BREVANT_CBFUNCTOR_H

// Callback functors: a free function, or an object with one of its member
// functions, behind one call signature. A functor is a plain value: copied,
// compared and ordered, never released. The translators only supply the
// thunk that knows how to call what is stored.
//
//   CBFunctor1wRet<unsigned short, Parser*> f =
//       makeFunctor((CBFunctor1wRet<unsigned short, Parser*>*)0, &AdpBbuParser::create);
//   CBFunctor2wRet<ArrayList<Token*>*, unsigned char, int> h =
//       makeFunctor((CBFunctor2wRet<ArrayList<Token*>*, unsigned char, int>*)0,
//                   *this, &AdpBbuParser::handleAdapter);

#include <cstddef>
#include <cstdint>
#include <cstring>

class CBFunctorBase {
public:
    typedef void (*_Func)();
    typedef void (CBFunctorBase::*_MemFunc)();
    class DummyInit {};

    // Bytes kept for a member-function pointer (the size of one on this
    // platform; the translators check that theirs fits).
    static constexpr std::size_t kMemFuncSize = sizeof(_MemFunc);

    CBFunctorBase() : callee(nullptr), func(nullptr) { std::memset(memFunc, 0, sizeof memFunc); }

    // With c set: stores c and the sz bytes of the member-function pointer
    // at mf (the rest zero). With c null: stores f.
    CBFunctorBase(void const* c, _Func f, void const* mf, std::size_t sz) : callee(nullptr), func(nullptr) {
        std::memset(memFunc, 0, sizeof memFunc);
        if (c != nullptr) {
            callee = const_cast<void*>(c);
            if (mf != nullptr) {
                std::memcpy(memFunc, mf, sz < kMemFuncSize ? sz : kMemFuncSize);
            }
        } else {
            func = f;
        }
    }

    void* getCallee() const { return callee; }
    _Func getFunc() const { return func; }
    void const* getMemFunc() const { return memFunc; }

    // 1 when something is bound, else 0.
    operator int() const { return (callee != nullptr || func != nullptr) ? 1 : 0; }

protected:
    void* callee;
    _Func func;
    unsigned char memFunc[kMemFuncSize];
};

inline bool operator==(CBFunctorBase const& lhs, CBFunctorBase const& rhs) {
    if (lhs.getCallee() == nullptr && rhs.getCallee() == nullptr) {
        return lhs.getFunc() == rhs.getFunc();
    }
    if (lhs.getCallee() != nullptr && rhs.getCallee() != nullptr) {
        return lhs.getCallee() == rhs.getCallee() &&
               std::memcmp(lhs.getMemFunc(), rhs.getMemFunc(), CBFunctorBase::kMemFuncSize) == 0;
    }
    return false;
}

inline bool operator!=(CBFunctorBase const& lhs, CBFunctorBase const& rhs) { return !(lhs == rhs); }

inline bool operator<(CBFunctorBase const& lhs, CBFunctorBase const& rhs) {
    if (lhs.getCallee() == nullptr) {
        if (rhs.getCallee() != nullptr) {
            return true;
        }
        return reinterpret_cast<std::uintptr_t>(lhs.getFunc()) < reinterpret_cast<std::uintptr_t>(rhs.getFunc());
    }
    if (rhs.getCallee() == nullptr) {
        return false;
    }
    if (lhs.getCallee() != rhs.getCallee()) {
        return reinterpret_cast<std::uintptr_t>(lhs.getCallee()) < reinterpret_cast<std::uintptr_t>(rhs.getCallee());
    }
    return std::memcmp(lhs.getMemFunc(), rhs.getMemFunc(), CBFunctorBase::kMemFuncSize) < 0;
}

// ---- one parameter with result ----------------------------------------

template <class P1, class RT>
class CBFunctor1wRet : public CBFunctorBase {
public:
    typedef RT (*Thunk)(CBFunctorBase const&, P1);

    // The empty functor (also the default).
    CBFunctor1wRet(DummyInit* = nullptr) : thunk(nullptr) {}

    // Calling an empty functor gives RT() instead of jumping through null.
    RT operator()(P1 p1) const { return thunk != nullptr ? thunk(*this, p1) : RT(); }

protected:
    CBFunctor1wRet(Thunk t, void const* c, _Func f, void const* mf, std::size_t sz)
        : CBFunctorBase(c, f, mf, sz), thunk(t) {}

private:
    Thunk thunk;
};

template <class P1, class RT, class Func>
class CBFunctionTranslator1wRet : public CBFunctor1wRet<P1, RT> {
public:
    explicit CBFunctionTranslator1wRet(Func f)
        : CBFunctor1wRet<P1, RT>(thunk, nullptr, reinterpret_cast<CBFunctorBase::_Func>(f), nullptr, 0) {}
    static RT thunk(CBFunctorBase const& ftor, P1 p1) { return (reinterpret_cast<Func>(ftor.getFunc()))(p1); }
};

template <class P1, class RT, class Callee, class MemFunc>
class CBMemberTranslator1wRet : public CBFunctor1wRet<P1, RT> {
    static_assert(sizeof(MemFunc) <= CBFunctorBase::kMemFuncSize, "member-function pointer too large");

public:
    CBMemberTranslator1wRet(Callee& c, MemFunc const& m) : CBFunctor1wRet<P1, RT>(thunk, &c, nullptr, &m, sizeof m) {}
    static RT thunk(CBFunctorBase const& ftor, P1 p1) {
        Callee* callee = static_cast<Callee*>(ftor.getCallee());
        MemFunc m;
        std::memcpy(&m, ftor.getMemFunc(), sizeof m);
        return (callee->*m)(p1);
    }
};

// ---- two parameters with result ---------------------------------------

template <class P1, class P2, class RT>
class CBFunctor2wRet : public CBFunctorBase {
public:
    typedef RT (*Thunk)(CBFunctorBase const&, P1, P2);

    CBFunctor2wRet(DummyInit* = nullptr) : thunk(nullptr) {}

    RT operator()(P1 p1, P2 p2) const { return thunk != nullptr ? thunk(*this, p1, p2) : RT(); }

protected:
    CBFunctor2wRet(Thunk t, void const* c, _Func f, void const* mf, std::size_t sz)
        : CBFunctorBase(c, f, mf, sz), thunk(t) {}

private:
    Thunk thunk;
};

template <class P1, class P2, class RT, class Func>
class CBFunctionTranslator2wRet : public CBFunctor2wRet<P1, P2, RT> {
public:
    explicit CBFunctionTranslator2wRet(Func f)
        : CBFunctor2wRet<P1, P2, RT>(thunk, nullptr, reinterpret_cast<CBFunctorBase::_Func>(f), nullptr, 0) {}
    static RT thunk(CBFunctorBase const& ftor, P1 p1, P2 p2) {
        return (reinterpret_cast<Func>(ftor.getFunc()))(p1, p2);
    }
};

template <class P1, class P2, class RT, class Callee, class MemFunc>
class CBMemberTranslator2wRet : public CBFunctor2wRet<P1, P2, RT> {
    static_assert(sizeof(MemFunc) <= CBFunctorBase::kMemFuncSize, "member-function pointer too large");

public:
    CBMemberTranslator2wRet(Callee& c, MemFunc const& m)
        : CBFunctor2wRet<P1, P2, RT>(thunk, &c, nullptr, &m, sizeof m) {}
    static RT thunk(CBFunctorBase const& ftor, P1 p1, P2 p2) {
        Callee* callee = static_cast<Callee*>(ftor.getCallee());
        MemFunc m;
        std::memcpy(&m, ftor.getMemFunc(), sizeof m);
        return (callee->*m)(p1, p2);
    }
};

// ---- makeFunctor: the null first argument selects the signature -------

template <class P1, class RT, class TRT, class TP1>
inline CBFunctionTranslator1wRet<P1, RT, TRT (*)(TP1)> makeFunctor(CBFunctor1wRet<P1, RT>*, TRT (*f)(TP1)) {
    return CBFunctionTranslator1wRet<P1, RT, TRT (*)(TP1)>(f);
}

template <class P1, class P2, class RT, class TRT, class TP1, class TP2>
inline CBFunctionTranslator2wRet<P1, P2, RT, TRT (*)(TP1, TP2)> makeFunctor(CBFunctor2wRet<P1, P2, RT>*,
                                                                            TRT (*f)(TP1, TP2)) {
    return CBFunctionTranslator2wRet<P1, P2, RT, TRT (*)(TP1, TP2)>(f);
}

template <class P1, class RT, class Callee, class MemFunc>
inline CBMemberTranslator1wRet<P1, RT, Callee, MemFunc> makeFunctor(CBFunctor1wRet<P1, RT>*, Callee& c,
                                                                    MemFunc const& f) {
    return CBMemberTranslator1wRet<P1, RT, Callee, MemFunc>(c, f);
}

template <class P1, class P2, class RT, class Callee, class MemFunc>
inline CBMemberTranslator2wRet<P1, P2, RT, Callee, MemFunc> makeFunctor(CBFunctor2wRet<P1, P2, RT>*, Callee& c,
                                                                        MemFunc const& f) {
    return CBMemberTranslator2wRet<P1, P2, RT, Callee, MemFunc>(c, f);
}

#endif
