/*
 * Exercises the array list and its iterator through their public calls, from growth and the
 * 255-element ceiling to removal, sorting, assignment and iteration. One helper builds a list from
 * a vector, and another copies a list back into a vector, so that count and order are compared in
 * one step. The tests build their own lists, so no state passes between them and they can run in
 * any order.
 */
#include "ArrayList.h"
#include "ArrayListIterator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<int> contents(ArrayList<int> const& list) {
    std::vector<int> out;
    // The count stops at 255, so the highest index read is 254 and the cast to unsigned char loses
    // nothing.
    for (unsigned int i = 0; i < list.getCount(); ++i) {
        out.push_back(list.get(static_cast<unsigned char>(i)));
    }
    return out;
}

// Values go in one by one through add, so more values than the capacity make the list grow on the
// way: five values with the default 4 pass through one growth step.
ArrayList<int> listOf(std::vector<int> const& values, unsigned char capacity = 4) {
    ArrayList<int> list(capacity);
    for (int v : values) {
        list.add(v);
    }
    return list;
}

TEST(ListTest, GrowsByFourKeepingOrder) {
    ArrayList<int> list(4);
    for (int i = 1; i <= 5; ++i) {
        list.add(i * 10);
    }
    EXPECT_EQ(list.getCount(), 5);
    // The fifth add finds all four slots taken, so the capacity goes from 4 to 4 + 4 = 8.
    EXPECT_EQ(list.getSize(), 8);
    EXPECT_EQ(contents(list), (std::vector<int>{10, 20, 30, 40, 50}));
}

TEST(ListTest, CapacityZeroStartsEmptyAndGrowsToFour) {
    ArrayList<int> list(0);
    EXPECT_EQ(list.getSize(), 0);
    list.add(7);
    EXPECT_EQ(list.getSize(), 4);
    EXPECT_EQ(list[0], 7);
}

TEST(ListTest, HoldsAtMost255AndRefusesMore) {
    ArrayList<int> list(4);
    for (int i = 0; i < 255; ++i) {
        ASSERT_EQ(list.add(i), 0);
    }
    EXPECT_EQ(list.getCount(), 255);
    // Steps of four reach 252; another full step would give 256, so the capacity ends at 255
    // instead.
    EXPECT_EQ(list.getSize(), 255);
    EXPECT_EQ(list.add(999), -1);
    EXPECT_EQ(list.getCount(), 255);
    // Index 254 still holds the last accepted value, so the refused 999 overwrote nothing.
    EXPECT_EQ(list.get(254), 254);
}

TEST(ListTest, RemoveKeepsOrderAndIgnoresBadIndex) {
    ArrayList<int> list = listOf({1, 2, 3});
    // With three elements, 3 is the first index past the end; the call must leave the list as it
    // was.
    list.remove(3);
    EXPECT_EQ(contents(list), (std::vector<int>{1, 2, 3}));
    list.remove(0);
    EXPECT_EQ(contents(list), (std::vector<int>{2, 3}));
    // Removing an element lowers the count but does not give capacity back.
    EXPECT_EQ(list.getSize(), 4);
}

TEST(ListTest, RemoveByValueOnPointerLists) {
    int a = 1, b = 2, c = 3;
    ArrayList<int*> list(4);
    list.add(&a);
    list.add(&b);
    list.add(&c);
    // Removal by value returns 0 when the pointer was found and -1 when it was not, as the second
    // try for the same pointer shows.
    EXPECT_EQ(list.remove(&b), 0);
    EXPECT_EQ(list.getCount(), 2);
    EXPECT_EQ(list.get(0), &a);
    EXPECT_EQ(list.get(1), &c);
    EXPECT_EQ(list.remove(&b), -1);
    list.remove(0);  // by index
    EXPECT_EQ(list.get(0), &c);
}

TEST(ListTest, GetPastTheEndIsNull) {
    int a = 1;
    ArrayList<int*> list(4);
    list.add(&a);
    EXPECT_EQ(list.get(1), nullptr);
    EXPECT_EQ(list[200], nullptr);
}

TEST(ListTest, UniqueAddAndDuplicateSearch) {
    ArrayList<int> list = listOf({5, 6, 7});
    // With true, a value already present is not added again, so the count stays 3; with false the
    // same value is appended.
    list.add(6, true);
    EXPECT_EQ(list.getCount(), 3);
    list.add(6, false);
    EXPECT_EQ(list.getCount(), 4);

    ArrayList<int> empty(4);
    empty.add(6, true);
    EXPECT_EQ(contents(empty), (std::vector<int>{6}));

    ArrayList<int> three = listOf({5, 6, 7});
    // The two numbers bound the indexes searched. A start behind the end finds nothing, an end of
    // 200 is harmless with three elements, 5 at index 0 lies outside 1 to 2, and a start of 3 is
    // already past the last element.
    EXPECT_FALSE(three.hasdup(5, 2, 1));
    EXPECT_TRUE(three.hasdup(7, 0, 200));
    EXPECT_FALSE(three.hasdup(5, 1, 2));
    EXPECT_FALSE(three.hasdup(7, 3, 5));
}

int ascending(int* a, int* b) { return *a - *b; }

int alwaysLess(int*, int*) {
    return -1;  // an inconsistent comparison must not break the list
}

TEST(ListTest, SortsWithComparison) {
    ArrayList<int> list = listOf({3, 1, 2, 5, 4});
    list.sort(ascending);
    EXPECT_EQ(contents(list), (std::vector<int>{1, 2, 3, 4, 5}));
    // Whatever order an inconsistent comparison leaves, every element is
    // still there exactly once.
    list.sort(alwaysLess);
    std::vector<int> after = contents(list);
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(ListTest, AssigningAnEmptyListEmpties) {
    ArrayList<int> list = listOf({1, 2, 3});
    // The assignment takes over the capacity of 0 as well, so the add below has to grow the list
    // from nothing.
    list = ArrayList<int>(0);
    EXPECT_EQ(list.getCount(), 0);
    EXPECT_EQ(list.getSize(), 0);
    list.add(4);
    EXPECT_EQ(contents(list), (std::vector<int>{4}));
}

TEST(ListTest, AssignmentMakesAnIndependentCopy) {
    ArrayList<int> a = listOf({1, 2});
    ArrayList<int> b(0);
    b = a;
    // Changing the source after the assignment would show up in b if the two shared storage.
    a.add(3);
    EXPECT_EQ(contents(b), (std::vector<int>{1, 2}));
}

TEST(IteratorTest, WalksFromStartIndex) {
    ArrayList<int> list = listOf({10, 20, 30});
    std::vector<int> seen;
    for (ArrayListIterator<int> it(&list, 1); !it.isDone(); it.next()) {
        seen.push_back(it.getCurrentItem());
    }
    EXPECT_EQ(seen, (std::vector<int>{20, 30}));

    ArrayListIterator<int> it(&list, 2);
    // Going to the first item means index 0, not the start index 2 given at construction.
    it.first();
    EXPECT_EQ(it.getCurrentIndex(), 0);
    EXPECT_EQ(it.getCurrentItem(), 10);
}

TEST(IteratorTest, StartBeyondCountIsDoneAtOnce) {
    ArrayList<int> list = listOf({1, 2});
    ArrayListIterator<int> it(&list, 2);
    EXPECT_TRUE(it.isDone());
}

TEST(IteratorTest, FullListEndsWithoutWrapping) {
    ArrayList<int> list(4);
    for (int i = 0; i < 255; ++i) {
        list.add(i);
    }
    ArrayListIterator<int> it(&list, 0);
    int steps = 0;
    // The bound of 1000 ends the loop should the index ever wrap from 255 to 0, so a failure shows
    // as a wrong step count and not as a hang.
    while (!it.isDone() && steps < 1000) {
        it.next();
        ++steps;
    }
    EXPECT_EQ(steps, 255);
    it.next();  // past the end stays past the end
    EXPECT_TRUE(it.isDone());
}

}  // namespace
