/*
 * Checks a set that owns at most one object per type: lookup, replacement, moving and order of
 * destruction. Each Kind holds a pointer to the set and, as it is destroyed, records which kinds
 * can still be found there. An entry "1:-2-" thus means that Kind 1 died while only Kind 2 was
 * visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/type_keyed.h"

namespace {

std::vector<std::string> g_gone;

// Each entry notes, as it goes, which of the three kinds the set still finds.
template <int N>
struct Kind {
    explicit Kind(engine::TypeKeyedSet* set, int value = 0) : set(set), value(value) {}
    ~Kind();
    engine::TypeKeyedSet* set;
    int value;
};
struct Never {};

template <int N>
Kind<N>::~Kind() {
    std::string seen = std::to_string(N) + ":";
    seen += set->Find<Kind<1>>() ? "1" : "-";
    seen += set->Find<Kind<2>>() ? "2" : "-";
    seen += set->Find<Kind<3>>() ? "3" : "-";
    g_gone.push_back(seen);
}

TEST(TypeKeyedSet, FindsEachTypeItsOwnEntryAndReplacesIt) {
    g_gone.clear();
    engine::TypeKeyedSet set;
    EXPECT_EQ(set.Find<Kind<1>>(), nullptr);
    auto& one = set.Put(std::make_unique<Kind<1>>(&set, 10));
    auto& two = set.Put(std::make_unique<Kind<2>>(&set, 20));
    EXPECT_EQ(set.Find<Kind<1>>(), &one);
    EXPECT_EQ(set.Find<Kind<2>>(), &two);
    EXPECT_EQ(set.Find<Never>(), nullptr);
    auto& again = set.Put(std::make_unique<Kind<1>>(&set, 11));
    // Neither the old entry nor its replacement can be found while the old one is being destroyed.
    EXPECT_EQ(g_gone, (std::vector<std::string>{"1:-2-"})) << "the old one goes unseen";
    EXPECT_EQ(set.Find<Kind<1>>(), &again);
    EXPECT_EQ(set.Find<Kind<1>>()->value, 11);
    EXPECT_EQ(set.Find<Kind<2>>(), &two);
}

TEST(TypeKeyedSet, ClearingDestroysNewestFirstWhileTheOlderAreStillFound) {
    g_gone.clear();
    {
        engine::TypeKeyedSet set;
        set.Put(std::make_unique<Kind<2>>(&set));
        set.Put(std::make_unique<Kind<1>>(&set));
        set.Put(std::make_unique<Kind<3>>(&set));
        engine::TypeKeyedSet moved = std::move(set);
        for (auto* kind :
             {static_cast<void*>(moved.Find<Kind<1>>()), static_cast<void*>(moved.Find<Kind<2>>()),
              static_cast<void*>(moved.Find<Kind<3>>())}) {
            ASSERT_NE(kind, nullptr);
        }
        // The entries still point at the set they were moved out of; their destructors must look
        // in the one that now owns them.
        moved.Find<Kind<1>>()->set = &moved;
        moved.Find<Kind<2>>()->set = &moved;
        moved.Find<Kind<3>>()->set = &moved;
    }
    // They were put in as 2, 1, 3 and go as 3, 1, 2, so the order follows insertion and not the
    // type's number.
    EXPECT_EQ(g_gone, (std::vector<std::string>{"3:12-", "1:-2-", "2:---"}));
}

}  // namespace
