/*
 * Checks that a default engine runs and counts its frames.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"

TEST(Smoke, EngineRunsFrames) {
    engine::Engine e;
    e.RunFrames(3);
    EXPECT_EQ(e.clock().frameCount, 3);
}
