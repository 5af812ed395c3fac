/*
 * Checks the containers and array algorithms at their edges: clamped and refused indices,
 * ownership, stable order, colliding keys, and resampling in place. An object that counts its
 * living instances shows when a container deletes what it holds and when it leaves the object to
 * someone else.
 */
#include "base/containers/YArrayAlgorithms.h"
#include "base/containers/YFlags.h"
#include "base/containers/YIdHashTable.h"
#include "base/containers/YList.h"
#include "base/tests/support/FailureOf.h"

#include <gtest/gtest.h>

namespace {

struct Counted : YObject {
    explicit Counted(int& counter, int sortKey = 0) : alive(counter), key(sortKey) { ++alive; }
    ~Counted() override { --alive; }
    int& alive;
    int key;
};

enum class Flag : uint8_t { A = 1, B = 2, C = 128 };
Y_DECLARE_FLAGS(Flag);

} // namespace

TEST(YArray, ClampsOrRefusesIndices) {
    YArray<int> array{1, 2};
    EXPECT_EQ(array.Insert(-5, 0), 0);
    EXPECT_EQ(array.Insert(9, 3), 3);
    EXPECT_EQ(YTest::FailureOf([&] { array.RemoveAt(4); }), "0: Index out of range.");
    EXPECT_THROW(array[-1], YException);
    // The array is {0, 1, 2, 3} here. Clamping makes this a move from 0 to 2, giving {1, 2, 0, 3};
    // the next goes from 3 to 1.
    array.MoveItem(-1, 2);
    array.MoveItem(9, 1);
    array.Truncate(9);
    EXPECT_EQ(array, (YArray<int>{1, 3, 2, 0}));
}

TEST(YList, OwnsWhatItIsNotAskedToHandOver) {
    int alive = 0;
    YList<Counted> list, other;
    for (int i = 0; i < 4; ++i)
        list.Emplace(alive);
    const auto kept = list.RemoveAt(0);
    // The returned pointer is dropped, so this object dies at once, while the one in kept lives to
    // the end of the test.
    list.Remove(list[0]);
    EXPECT_EQ(alive, 3);
    other.Emplace(alive, 7);
    list.MoveTo(other);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(other.GetCount(), 3);
    other.Truncate(1);
    EXPECT_EQ(other[0]->key, 7);
    other.DeleteAll();
    EXPECT_EQ(alive, 1);
}

TEST(YList, SortsStablyAndInsertsBeforeEquals) {
    using Entry = std::pair<int, char>;
    YList<Entry> list;
    for (const Entry& entry : {Entry{2, 'c'}, {1, 'b'}, {2, 'd'}, {1, 'a'}})
        list.Emplace(entry);
    list.SortByKey(&Entry::first);
    // Sorting leaves b, a, c, d, and e goes in front of c, the first with key 2.
    list.InsertSorted(std::make_unique<Entry>(2, 'e'), [](auto& a, auto& b) { return a.first < b.first; });
    std::string order;
    for (const Entry* entry : list)
        order += entry->second;
    EXPECT_EQ(order, "baecd");
}

TEST(YIdHashTable, SurvivesCollisionsRemovalAndBeingFull) {
    int alive = 0;
    Counted observed(alive);
    YTaggedSlots slots;
    EXPECT_TRUE(slots.Insert(0, &observed));
    // A key of i * 257 has two equal low bytes, which cancel in the hash. The observed object
    // already fills one of the 8 slots, so the eighth of these finds no room.
    for (uint32_t i = 1; i <= 8; ++i) // All start at the same slot.
        EXPECT_EQ(slots.Insert(i * 257, std::make_unique<Counted>(alive)), i < 8);
    slots.Remove(257);
    EXPECT_EQ(slots.Find(257), nullptr);
    EXPECT_NE(slots.Find(7 * 257), nullptr);
    EXPECT_EQ(alive, 7);
    // Deletes the six owned objects that are left; the observed one is only let go.
    slots.Clear();
    EXPECT_EQ(alive, 1);
}

TEST(YFlags, TellsAllFromAny) {
    YFlags<Flag> flags = Flag::A | Flag::C;
    EXPECT_FALSE(flags.Has(Flag::A | Flag::B));
    EXPECT_TRUE(flags.HasAny(Flag::A | Flag::B));
    // Clearing takes 129 to 1, and toggling 3 then leaves 2.
    EXPECT_EQ(flags.Clear(Flag::C).Toggle({Flag::A, Flag::B}), Flag::B);
}

TEST(YArrayAlgorithms, StretchesInPlace) {
    std::vector<float> values{0, 8, 4, -1, -1};
    StretchArrayLinear(values, 3, 5);
    EXPECT_EQ(values, (std::vector<float>{0, 4, 8, 6, 4}));
    StretchArrayLinear(values, 5, 3);
    // The values past the new count stay as they were.
    EXPECT_EQ(values, (std::vector<float>{0, 8, 4, 6, 4}));
    StretchArrayLinear(values, 1, 4);
    EXPECT_EQ(values, (std::vector<float>{0, 0, 0, 0, 4}));
}

TEST(YArrayAlgorithms, FindsNeighbours) {
    const double values[] = {1, 2, 3, 4};
    const std::tuple<double, int, int> cases[] = {{2.5, 1, 2}, {3, 2, 2}, {0, 0, 0}, {9, 3, 3}, {1.5, 0, 1}};
    for (const auto& [value, lower, upper] : cases) {
        EXPECT_EQ(SearchAscending(values, value, false), lower);
        EXPECT_EQ(SearchAscending(values, value, true), upper);
    }
    EXPECT_EQ(SearchAscending(values, 2, 2, 9, false), 2);
    EXPECT_EQ(SearchAscending({}, 1, false), -1);
}
