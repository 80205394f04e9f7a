// The scene loader's routine on small stand-in scenes: the first load's wait, fades only
// between game cores, what stays loaded across a change, and requests made during a load.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/events/mediator.h"
#include "foundation/scene_management/scene_loader.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/game_fixture.h"
#include "ui/fader.h"

namespace {

using Core::SceneType;
using Core::VN_SceneManagement_ActiveSceneBundle;
using Core::VN_SceneManagement_SceneLoader;
using Loader = VN_SceneManagement_SceneLoader;

constexpr float kFrame = 1.0f / 60.0f;

VN_SceneManagement_ActiveSceneBundle Set(const std::string& core, const std::string& env,
                                         const std::string& ui, const std::string& level) {
    VN_SceneManagement_ActiveSceneBundle set;
    set.Add({{core}, SceneType::Core});
    set.Add({{env}, SceneType::Environment});
    set.Add({{ui}, SceneType::UI});
    set.Add({{level}, SceneType::Level});
    return set;
}

class SceneLoaderTest : public test_support::GameFixture {
  protected:
    SceneLoaderTest() {
        sets["GameA"] = Set("GameA", "Room1", "Hud", "Level1");
        sets["GameB"] = Set("GameB", "Room1", "Hud", "Level2");
        sets["GameC"] = Set("GameC", "Room2", "Hud", "Level1");
        sets[Loader::LoadingScreenCore] = Set(Loader::LoadingScreenCore, "Plain", "Bar", "Empty");
        for (const char* name : {"GameA", "GameB", "GameC", "Room1", "Room2", "Hud", "Level1",
                                 "Level2", "LoadingScreenCore", "Plain", "Bar", "Empty"}) {
            game->scenes().Register(name,
                                    [](engine::Scene& scene) { scene.CreateObject("Stuff"); });
        }
        game->scenes().Register("Loader", [this](engine::Scene& scene) {
            scene.CreateObject("Bus")->AddComponent<Core::VN_EventSystem_Mediator>();
            engine::GameObject* fader = game->CreateObjectWith<engine::RectTransform>("Fader");
            game->CreateObjectWith<engine::RectTransform>("Cover", fader->transform())
                ->AddComponent<engine::Image>();
            fader->AddComponent<Core::Fader>();
            auto* loader = scene.CreateObject("Loader")->AddComponent<Loader>();
            loader->setForCore = [this](const std::string& core) { return sets.at(core); };
            loader->onCoreLoaded = [this] { ++loadsEnded; };
        });
        game->scenes().LoadScene("Loader");
        game->Step(kFrame);
    }

    Loader& loader() { return *Loader::Instance(); }
    Core::Fader& fader() { return *Core::Fader::Instance(); }

    // Runs frames until the loader is idle; returns how many, and the fader's lowest level.
    int Settle(float* lowest = nullptr) {
        int frames = 0;
        float low = fader().current;
        while (loader().IsLoading() && frames < 1000) {
            game->Step(kFrame);
            ++frames;
            low = std::min(low, fader().current);
        }
        if (lowest) {
            *lowest = low;
        }
        return frames;
    }
    // The loaded scenes' names, the loader scene's aside.
    std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (int i = 0; i < game->scenes().sceneCount(); ++i) {
            if (game->scenes().GetSceneAt(i)->name() != "Loader") {
                names.push_back(game->scenes().GetSceneAt(i)->name());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::vector<std::string> Sorted(std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    }

    std::map<std::string, VN_SceneManagement_ActiveSceneBundle> sets;
    int loadsEnded = 0;
};

// The closing fade to 1 of the first load changes nothing on screen but still takes its time.
TEST_F(SceneLoaderTest, FirstLoadWaitsAThirdOfASecondAndDoesNotCover) {
    engine::log::Capture log;
    loader().LoadCore("GameA");
    EXPECT_TRUE(loader().IsLoading());
    EXPECT_EQ(loader().CoreName(), "GameA");
    for (int i = 0; i < 17; ++i) {
        game->Step(kFrame);
    }
    EXPECT_TRUE(Loaded().empty()) << "nothing loads before 0.3 s";
    game->Step(kFrame);
    game->Step(kFrame);
    EXPECT_EQ(Loaded().size(), 4u) << "loaded once 0.3 s are over";
    float lowest = 0;
    Settle(&lowest);
    EXPECT_NEAR(game->clock().time, 0.3f + fader().fadeOutDuration + 3 * kFrame, 2 * kFrame);
    EXPECT_EQ(lowest, 1) << "the screen is never covered on the first load";
    EXPECT_EQ(Loaded(), Sorted({"GameA", "Room1", "Hud", "Level1"}));
    EXPECT_TRUE(log.Contains("Loading scene Room1"));
    EXPECT_EQ(loadsEnded, 1);
}

// Between game cores the screen covers and uncovers, and the change costs the two fades and a
// few frames; scenes of the kinds the development settings keep stay when unchanged.
TEST_F(SceneLoaderTest, AChangeBetweenGameCoresFadesAndKeepsTheSameEnvironment) {
    loader().LoadCore("GameA");
    Settle();
    engine::Ref<engine::GameObject> room =
        game->scenes().GetSceneByName("Room1")->GetRootGameObjects().at(0);
    engine::Ref<engine::GameObject> hud =
        game->scenes().GetSceneByName("Hud")->GetRootGameObjects().at(0);

    loader().LoadCore("GameB");
    float lowest = 1;
    int frames = Settle(&lowest);
    float fades = fader().fadeInDuration + fader().fadeOutDuration;
    EXPECT_EQ(lowest, 0) << "the swap happens covered";
    EXPECT_EQ(fader().current, 1);
    EXPECT_LE(frames * kFrame, fades + 5 * kFrame) << frames << " frames";
    EXPECT_EQ(Loaded(), Sorted({"GameB", "Room1", "Hud", "Level2"}));
    EXPECT_TRUE(room) << "the environment is the same and stays";
    EXPECT_FALSE(hud) << "a UI scene is loaded anew, even the same one";

    loader().LoadCore("GameC");
    Settle();
    EXPECT_EQ(Loaded(), Sorted({"GameC", "Room2", "Hud", "Level1"}));
    EXPECT_FALSE(room);
}

TEST_F(SceneLoaderTest, NoFadeIntoOrOutOfTheLoadingScreen) {
    loader().LoadCore(Loader::LoadingScreenCore);
    float lowest = 0;
    Settle(&lowest);
    loader().LoadCore("GameA");
    EXPECT_FALSE(loader().canDoFade());
    Settle(&lowest);
    EXPECT_EQ(lowest, 1);
    loader().LoadCore(Loader::LoadingScreenCore);
    EXPECT_FALSE(loader().canDoFade());
    Settle(&lowest);
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(Loaded(), Sorted({"LoadingScreenCore", "Plain", "Bar", "Empty"}));
}

// A request during a load waits for it (the latest one wins): the running load finishes the
// set it began, the screen comes back, and one set is loaded in the end.
TEST_F(SceneLoaderTest, RequestsDuringALoadRunAfterIt) {
    loader().LoadCore("GameA");
    Settle();
    loader().LoadCore("GameB");
    for (int i = 0; i < 10; ++i) {
        game->Step(kFrame);  // covering
    }
    loader().LoadCore(Loader::LoadingScreenCore);
    loader().LoadCore("GameC");
    EXPECT_EQ(loader().CoreName(), "GameB") << "names the set being loaded";
    EXPECT_EQ(loader().queuedCore(), "GameC");
    while (loader().CoreName() == "GameB") {
        game->Step(kFrame);
    }
    EXPECT_EQ(Loaded(), Sorted({"GameB", "Room1", "Hud", "Level2"}));
    Settle();
    game->Step(kFrame);
    EXPECT_EQ(fader().current, 1) << "the screen is not left covered";
    EXPECT_EQ(Loaded(), Sorted({"GameC", "Room2", "Hud", "Level1"}));
    EXPECT_EQ(loadsEnded, 3);
    EXPECT_FALSE(loader().queuedCore());
}

}  // namespace
