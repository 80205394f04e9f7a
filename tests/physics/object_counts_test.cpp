#include "platform/physics/object_counts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts survive the table growing many times over while objects come and go, and an object
// counted down to nothing reads as absent until it is counted again.
TEST(ObjectCounts, CountsEachObjectThroughGrowthAndReuse) {
    std::vector<int> objects(12000);  // past the table's first size
    std::vector<int> expected(objects.size(), 0);
    engine::ObjectCounts counts;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            int times = static_cast<int>((i + round) % 3);  // none, once or twice
            for (int t = 0; t < times; ++t) {
                counts.Add(&objects[i]);
            }
            expected[i] += times;
        }
        for (std::size_t i = 0; i < objects.size(); i += 2) {
            if (expected[i] > 0) {
                counts.Remove(&objects[i]);
                --expected[i];
            }
        }
        for (std::size_t i = 0; i < objects.size(); ++i) {
            ASSERT_EQ(counts.Contains(&objects[i]), expected[i] > 0) << round << ", " << i;
        }
    }
    // Removing what was never counted changes nothing.
    int stranger = 0;
    counts.Remove(&stranger);
    EXPECT_FALSE(counts.Contains(&stranger));
}

}  // namespace
