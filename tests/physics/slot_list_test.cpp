#include "platform/physics/slot_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Random pushes and erases across the point where the list outgrows its own room keep the same
// items in the same order as a plain vector does.
TEST(SlotList, KeepsOrderAsAVectorThroughGrowingAndShrinking) {
    std::mt19937 random(11);
    engine::SlotList list;
    std::vector<std::uint32_t> expected;
    for (int step = 0; step < 4000; ++step) {
        // Lists of up to about eight, mostly short, emptied now and then.
        int roll = static_cast<int>(random() % 10);
        if (roll == 0) {
            list.clear();
            expected.clear();
        } else if (roll < 6 || expected.empty()) {
            auto slot = static_cast<std::uint32_t>(random() % 9);
            if (std::find(expected.begin(), expected.end(), slot) == expected.end()) {
                list.push_back(slot);
                expected.push_back(slot);
            }
        } else {
            std::uint32_t slot = expected[random() % expected.size()];
            list.erase(slot);
            std::erase(expected, slot);
        }
        ASSERT_EQ(std::vector<std::uint32_t>(list.begin(), list.end()), expected) << step;
        ASSERT_EQ(list.size(), expected.size());
    }
    list.erase(99);  // not listed: nothing changes
    EXPECT_EQ(std::vector<std::uint32_t>(list.begin(), list.end()), expected);
}

// A moved list reads its items where they now are, held in place or spilled, and the list
// moved from is empty and usable.
TEST(SlotList, MovedListsReadTheirOwnItems) {
    for (std::uint32_t count : {1u, 2u, 3u, 7u}) {
        engine::SlotList from;
        std::vector<std::uint32_t> expected;
        for (std::uint32_t i = 0; i < count; ++i) {
            from.push_back(i * 10);
            expected.push_back(i * 10);
        }
        engine::SlotList to = std::move(from);
        EXPECT_EQ(std::vector<std::uint32_t>(to.begin(), to.end()), expected) << count;
        engine::SlotList assigned;
        assigned.push_back(5);
        assigned = std::move(to);
        EXPECT_EQ(std::vector<std::uint32_t>(assigned.begin(), assigned.end()), expected);
        EXPECT_TRUE(from.empty());
        from.push_back(1);
        EXPECT_EQ(std::vector<std::uint32_t>(from.begin(), from.end()),
                  std::vector<std::uint32_t>{1});
    }
}

}  // namespace
