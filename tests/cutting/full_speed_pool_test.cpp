// The pool's authored copies are enough for the busiest table: four bars of one level with the
// Speed upgrade maxed and the finger never off the speed-up. A copy made during play costs its
// frame a hitch, so the pool must not grow.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "cutting/pool/mv_objects_pool.h"
#include "cutting_scene_fixture.h"

namespace cutting_test {
namespace {

using Morvane::UpgradeType;

class FullSpeedPool : public CuttingSceneTest {};

TEST_F(FullSpeedPool, FourBarsOfEachLevelRunOnTheCopiesMadeUpFront) {
    for (int level = 1; level <= 4; ++level) {
        Restart();
        // Four bars: (quantity + merges) % 4 == 3; merges make the level.
        SetCount(UpgradeType::Merge, level - 1);
        SetCount(UpgradeType::Quantity, (4 - level) % 4 + 4);
        auto* speed = MorvaneDataSo::GetUpgradeDataByType(UpgradeType::Speed);
        speed->SetUpgradeCount(speed->maxUpgradeCount);
        Open();
        ASSERT_EQ(Slots().activeSoapCount(), 4) << level;
        auto& pool = *PoolSystem::MVObjectsPool::Instance();
        std::map<const engine::Prefab*, std::size_t> made;
        for (const auto& [templ, copies] : pool.poolDictionary) {
            made[templ] = copies.size();
        }
        std::size_t mostOn = 0;
        for (int frame = 0; frame < 110 * 60; ++frame) {
            Manager().SpeedUp();
            game->Step(kFrame);
            std::size_t on = 0;
            for (const auto& [templ, copies] : pool.poolDictionary) {
                for (const auto& copy : copies) {
                    on += copy && copy->activeInHierarchy();
                }
            }
            mostOn = std::max(mostOn, on);
        }
        for (const auto& [templ, copies] : pool.poolDictionary) {
            EXPECT_EQ(copies.size(), made[templ]) << "level " << level << ", " << templ->name();
        }
        // A finished slice stays on nine seconds: at full speed some sixty are on at once.
        EXPECT_GT(mostOn, 50u) << "level " << level;
    }
}

}  // namespace
}  // namespace cutting_test
