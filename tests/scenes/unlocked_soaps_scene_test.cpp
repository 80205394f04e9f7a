// The soaps unlocked so far stand on the counter of the level the game opens, in the order
// they were unlocked, drawn in their own colours.

#include <gtest/gtest.h>

#include <ranges>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "content/unlocks/unlock_soaps.h"
#include "foundation/progression/progression_manager.h"
#include "foundation/scene_management/scene_loader.h"
#include "platform/game_object.h"
#include "platform/render/renderer.h"
#include "platform/transform.h"
#include "support/game_fixture.h"

namespace {

using Core::VN_SceneManagement_SceneLoader;

// Opens the game on a save with a chosen number of won levels and compares the soaps on the
// counter with those expected. OpenAt writes the save, loads the first scene and steps frames
// until Ready finds a game core loaded and nothing pending, then returns the counter component.
// The test reads the names from that component, and finds the objects themselves by name to check
// position and colour.
class UnlockedSoapsSceneTest : public test_support::GameFixture {
  protected:
    // The game opened on a save whose game core has `level` levels won.
    content::unlocks::UnlockedSoapsOnCounter* OpenAt(int level) {
        // The order matters: the restart gives a fresh game, and the progress is saved before the
        // first scene loads, so the level comes up with it in place.
        Restart();
        Core::VN_ProgressionSystem_ProgressionManager::SaveProgressionForCore("Core1", level);
        content::RegisterScenes(game->scenes());
        game->scenes().LoadScene(content::kFirstScene);
        // Capped at 600 frames, 10 s of game time, so a load that never ends fails the test
        // instead of hanging it.
        for (int frames = 0; frames < 600 && !Ready(); ++frames) {
            game->Step(1.0f / 60.0f);
        }
        game->Step(1.0f / 60.0f);
        auto found = game->FindObjectsOfType<content::unlocks::UnlockedSoapsOnCounter>(true);
        // No counter, or more than one, gives null, which the caller asserts against.
        return found.size() == 1 ? found[0] : nullptr;
    }
    static bool Ready() {
        // Asked before Instance, as the loader need not exist yet when the first frames run.
        if (VN_SceneManagement_SceneLoader::IsNull()) {
            return false;
        }
        auto& loader = *VN_SceneManagement_SceneLoader::Instance();
        // An idle loader is not enough: the loading screen is a set of its own, and a queued core
        // means another load is still to come.
        return !loader.CoreName().empty() && !loader.IsLoading() && !loader.queuedCore() &&
               loader.CoreName() != VN_SceneManagement_SceneLoader::LoadingScreenCore;
    }
};

TEST_F(UnlockedSoapsSceneTest, TheLevelShowsEverySoapUnlockedBeforeIt) {
    using Names = std::vector<std::string>;
    struct Case {
        int level;
        Names soaps;
    };
    for (const Case& c : {Case{0, {}}, Case{3, {"SoapLavender"}},
                          Case{8, {"SoapLavender", "SoapRose", "SoapMint"}}}) {
        SCOPED_TRACE(c.level);
        auto* counter = OpenAt(c.level);
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->shown, c.soaps);
        const auto& soaps = game->resources().Load<content::unlocks::UnlockSoaps>(
            content::unlocks::kUnlockSoapsAsset);
        // Starts far to the left of any real position, so the first soap passes and each later one
        // is compared with its neighbour.
        float x = -1e9f;
        for (const std::string& name : c.soaps) {
            engine::GameObject* soap = nullptr;
            for (engine::GameObject* o :
                 game->FindObjectsOfType<engine::MeshRenderer>(false) |
                     std::views::transform([](auto* r) { return r->gameObject(); })) {
                soap = o->name() == name ? o : soap;
            }
            ASSERT_NE(soap, nullptr) << name;
            EXPECT_GT(soap->transform()->position().x, x) << "left to right in unlock order";
            x = soap->transform()->position().x;
            engine::Color colour =
                soap->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color();
            // The expected colour comes from the same asset the game loads, so a change of the
            // authored skin needs no change here.
            EXPECT_FLOAT_EQ(colour.r, soaps.Find(name)->skin.r);
        }
    }
}

}  // namespace
