/*
 * Checks the callback functors that wrap a free function, or an object with a member function,
 * behind one call signature. makeFunctor takes the wanted functor type from a typed null pointer,
 * then the target to call. The small class hierarchies give each target a distinct result, so a
 * test can tell which function ran, and the last test covers equality and ordering.
 */
#include "CBFunctor.h"

#include <gtest/gtest.h>

namespace {

struct Base {
    virtual ~Base() = default;
    virtual int handle(int a, unsigned char b) { return a + b; }
    virtual int one(int a) { return a; }
    int other(int a) { return -a; }
};

struct Derived : Base {
    int handle(int a, unsigned char b) override { return 1000 + a + b; }
    int one(int a) override { return 2 * a; }
};

struct Product {
    virtual ~Product() = default;
    int id = 0;
};

struct SpecialProduct : Product {
    SpecialProduct() { id = 7; }
};

// A static object, so the pointer handed out by makeSpecial stays valid after the call.
SpecialProduct gProduct;

SpecialProduct* makeSpecial(unsigned short) { return &gProduct; }

Product* makeOther(unsigned short) { return nullptr; }

int add2(int a, int b) { return a + b; }

typedef CBFunctor1wRet<unsigned short, Product*> Creator;
typedef CBFunctor2wRet<int, unsigned char, int> Handler;
typedef CBFunctor1wRet<int, int> Unary;

TEST(FunctorTest, EmptyFunctors) {
    Creator a;
    // Constructing from a null DummyInit pointer must equal default construction.
    Creator b(static_cast<CBFunctorBase::DummyInit*>(nullptr));
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_EQ(static_cast<int>(a), 0);
    EXPECT_EQ(a(1), nullptr);  // calling an empty functor is harmless
}

TEST(FunctorTest, FreeFunctionConvertsResult) {
    // makeSpecial returns SpecialProduct*, while Creator promises Product*; the functor converts
    // the pointer on each call.
    Creator c = makeFunctor(static_cast<Creator*>(nullptr), &makeSpecial);
    EXPECT_EQ(static_cast<int>(c), 1);
    Product* p = c(3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->id, 7);

    CBFunctor2wRet<int, int, int> f = makeFunctor(static_cast<CBFunctor2wRet<int, int, int>*>(nullptr), &add2);
    EXPECT_EQ(f(2, 3), 5);
}

TEST(FunctorTest, MemberCallsDispatchVirtually) {
    Derived d;
    Base& b = d;
    Handler h = makeFunctor(static_cast<Handler*>(nullptr), b, &Base::handle);
    // The functor was made from a Base reference and &Base::handle, yet the override runs: 1000 +
    // 1 + 2 is 1003.
    EXPECT_EQ(h(1, 2), 1003);
    Unary u = makeFunctor(static_cast<Unary*>(nullptr), b, &Base::one);
    EXPECT_EQ(u(21), 42);
    Unary v = makeFunctor(static_cast<Unary*>(nullptr), b, &Base::other);
    EXPECT_EQ(v(5), -5);
}

TEST(FunctorTest, EqualityAndOrdering) {
    Creator empty;
    Creator special = makeFunctor(static_cast<Creator*>(nullptr), &makeSpecial);
    Creator special2 = makeFunctor(static_cast<Creator*>(nullptr), &makeSpecial);
    Creator other = makeFunctor(static_cast<Creator*>(nullptr), &makeOther);
    EXPECT_TRUE(special == special2);
    EXPECT_TRUE(special != other);
    EXPECT_TRUE(special != empty);

    Derived d1, d2;
    Unary m1 = makeFunctor(static_cast<Unary*>(nullptr), d1, &Base::one);
    Unary m1again = makeFunctor(static_cast<Unary*>(nullptr), d1, &Base::one);
    Unary m1other = makeFunctor(static_cast<Unary*>(nullptr), d1, &Base::other);
    Unary m2 = makeFunctor(static_cast<Unary*>(nullptr), d2, &Base::one);
    EXPECT_TRUE(m1 == m1again);
    EXPECT_FALSE(m1 == m1other);
    EXPECT_FALSE(m1 == m2);

    // Free functions order before members; members by object, then bytes.
    Unary freeF = makeFunctor(static_cast<Unary*>(nullptr), static_cast<int (*)(int)>(nullptr));
    EXPECT_TRUE(freeF < m1);
    EXPECT_FALSE(m1 < freeF);
    // Which object sorts first depends on its address, so the test only asks that exactly one
    // direction holds.
    EXPECT_NE(m1 < m2, m2 < m1);
    EXPECT_NE(m1 < m1other, m1other < m1);
    // Equal functors must not sort before each other, as a strict ordering requires.
    EXPECT_FALSE(m1 < m1again);
    EXPECT_NE(special < other, other < special);
}

}  // namespace
