#pragma once
// The whole game opened from its loader scene on a temporary save folder, as a player starts
// it, run until the game's core is up.

#include <string>

#include <gtest/gtest.h>

#include "content/scenes.h"
#include "foundation/scene_management/scene_loader.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "support/game_fixture.h"

namespace levelflow_test {

class LoadedGameFixture : public test_support::GameFixture {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int kMostFrames = 600;

    void Open() {
        content::RegisterScenes(game->scenes());
        game->scenes().LoadScene(content::kFirstScene);
        game->Step(kFrame);
        ASSERT_LT(Settle(), kMostFrames);
    }
    // Frames until the loader is idle, with nothing queued, on a game core.
    int Settle() {
        using Loader = Core::VN_SceneManagement_SceneLoader;
        auto busy = [] {
            if (Loader::IsNull()) {
                return true;
            }
            const Loader& loader = *Loader::Instance();
            return loader.CoreName().empty() || loader.IsLoading() || loader.queuedCore() ||
                   loader.CoreName() == Loader::LoadingScreenCore;
        };
        int frames = 0;
        for (; busy() && frames < kMostFrames; ++frames) {
            game->Step(kFrame);
        }
        game->Step(kFrame);  // the new scenes' first frame
        return frames;
    }
    // The button on an object of that name, or nullptr.
    engine::Button* ButtonNamed(const std::string& name) const {
        for (engine::Button* button : game->FindObjectsOfType<engine::Button>()) {
            if (button->gameObject()->name() == name) {
                return button;
            }
        }
        return nullptr;
    }
};

}  // namespace levelflow_test
