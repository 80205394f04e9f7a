/*
 * Checks the effects around feedback: confetti, a particle filter driven by tags, tween stepping,
 * and the look of particles. The fixture tests build objects in a headless game, run frames and
 * read the component state or the tweened value. The last two tests need no feedback state and
 * work on the painted sprite atlas and on a bare engine. Tween tests run more frames than the
 * tween lasts, so a value short of its end means that stepping stopped.
 */
#include <gtest/gtest.h>

#include "content/feedback/feedback_content.h"
#include "feedback/feedback_system/particle_filterer.h"
#include "feedback/feedback_system/tween_updater.h"
#include "feedback/feedback_system/win_confetti_player.h"
#include "feedback_fixture.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_sprites.h"
#include "platform/render/particle_system.h"
#include "platform/scene.h"
#include "platform/transform.h"
#include "platform/tween/tween_manager.h"

namespace {

using Core::Effects::VN_Effects_ParticleFilterer;
using Core::Effects::VN_Effects_WinConfettiPlayer;

class FeedbackEffectsTest : public feedback_test::FeedbackFixture {};

// PlayIfPresent reports whether a player exists, so it is called once before one is made and once
// after. The player starts the systems in its list, which sit on separate objects.
TEST_F(FeedbackEffectsTest, WinConfettiPlaysEveryListedSystem) {
    EXPECT_FALSE(VN_Effects_WinConfettiPlayer::PlayIfPresent()) << "none authored: none made";
    auto* player = game->CreateObject("Confetti")->AddComponent<VN_Effects_WinConfettiPlayer>();
    std::vector<engine::ParticleSystem*> systems;
    for (const char* side : {"Left", "Right"}) {
        systems.push_back(game->CreateObject(side)->AddComponent<engine::ParticleSystem>());
        player->particles.emplace_back(systems.back());
    }
    EXPECT_TRUE(VN_Effects_WinConfettiPlayer::PlayIfPresent());
    for (engine::ParticleSystem* s : systems) {
        EXPECT_TRUE(s->isPlaying());
    }
}

TEST_F(FeedbackEffectsTest, TheFiltererEmitsOnlyWhileAListedTagIsNear) {
    engine::GameObject* foam = game->CreateObject("Foam");
    auto* system = foam->AddComponent<engine::ParticleSystem>();
    auto* filterer = foam->AddComponent<VN_Effects_ParticleFilterer>();
    filterer->tagValuesToCheck = {"Dirt"};
    filterer->radius = 0.5f;
    engine::GameObject* thing = game->CreateObject("Thing");
    thing->AddComponent<engine::BoxCollider>();
    struct Case {
        const char* tag;
        engine::Vec3 at;
        bool emitting;
    };
    for (const Case& c : {Case{"Dirt", {0.3f, 0, 0}, true}, Case{"Dirt", {3, 0, 0}, false},
                          Case{"Glass", {0.3f, 0, 0}, false}}) {
        SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.at.x));
        thing->set_tag(c.tag);
        thing->transform()->set_position(c.at);
        // The filterer looks around as the game runs, so frames must pass after the move before
        // emission is read.
        Frames(2);
        EXPECT_EQ(system->emission.enabled, c.emitting);
    }
}

// The game authors the updater in the normal mode: tweens made before and after a level scene
// goes and comes back keep running, with the updater alive in the loader scene.
TEST_F(FeedbackEffectsTest, TweensKeepRunningAcrossALevelSceneUnloadAndReload) {
    game->scenes().Register("Loader",
                            [](engine::Scene& s) { content::feedback::BuildFeedbackManager(s); });
    game->scenes().Register("Level", [](engine::Scene& s) { s.CreateObject("Bar"); });
    game->scenes().LoadScene("Loader");
    game->scenes().LoadScene("Level");
    Frames(2);
    // Starts a tween from 0 to 1 over half a second. The value is shared with both callbacks, so
    // it lives as long as the tween may still write to it.
    auto rises = [this] {
        auto value = std::make_shared<float>(0);
        game->Subsystem<engine::TweenManager>().To([value] { return *value; },
                                                   [value](float v) { *value = v; }, 1.0f, 0.5f);
        return value;
    };
    auto before = rises();
    game->scenes().UnloadSceneAsync("Level");
    Frames(2);
    game->scenes().LoadScene("Level");
    Frames(2);
    auto after = rises();
    // 40 frames at 1/60 s are about 0.67 s, enough for the half-second tween made last.
    Frames(40);
    EXPECT_FLOAT_EQ(*before, 1);
    EXPECT_FLOAT_EQ(*after, 1);
    EXPECT_FALSE(VN_TweenUpdater::IsNull());
}

// A manual updater that goes away hands the stepping back to the engine.
TEST_F(FeedbackEffectsTest, TweensMadeAfterAManualUpdaterWentAwayStillRun) {
    engine::GameObject* holder = game->CreateObject("Updater");
    holder->AddComponent<VN_TweenUpdater>();
    auto value = std::make_shared<float>(0);
    auto& tweens = game->Subsystem<engine::TweenManager>();
    tweens.To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.25f);
    // 20 frames are about 0.33 s, longer than the 0.25 s tween.
    Frames(20);
    EXPECT_FLOAT_EQ(*value, 1) << "the manual updater steps its tweens";
    game->Destroy(holder);
    // Lets the destruction go through before the next tween is made. The value is then put back to
    // 0, so only the second tween can bring it to 1.
    Frames(1);
    *value = 0;
    tweens.To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.25f);
    Frames(20);
    EXPECT_FLOAT_EQ(*value, 1);
}

TEST(ParticleSprites, EachShapeCoversItsMiddleLeavesItsCornersAndDiffersFromTheOthers) {
    constexpr int kTile = 16;
    std::vector<std::uint8_t> atlas = engine::PaintParticleSpriteAtlas(kTile);
    ASSERT_EQ(atlas.size(), static_cast<std::size_t>(kTile * kTile * engine::kParticleSpriteCount));
    // The atlas is one row of square tiles, so a pixel row is kTile * kParticleSpriteCount bytes
    // wide. Pixel (3, 1) of sprite 2 lies one full row down, then 2 * 16 + 3 = 35 bytes in.
    auto at = [&](int sprite, int x, int y) {
        return atlas[static_cast<std::size_t>(y * kTile * engine::kParticleSpriteCount +
                                              sprite * kTile + x)];
    };
    for (int s = 0; s < engine::kParticleSpriteCount; ++s) {
        SCOPED_TRACE(s);
        EXPECT_GT(at(s, kTile / 2, kTile / 2), 200);
        EXPECT_EQ(at(s, 0, 0), 0);
        EXPECT_EQ(at(s, kTile - 1, kTile - 1), 0);
        // Compares each pair once. A pixel counts as different when the two values are more than
        // 64 apart, and over 10 of the 256 pixels must be.
        for (int other = 0; other < s; ++other) {
            int differing = 0;
            for (int y = 0; y < kTile; ++y) {
                for (int x = 0; x < kTile; ++x) {
                    differing += std::abs(at(s, x, y) - at(other, x, y)) > 64 ? 1 : 0;
                }
            }
            EXPECT_GT(differing, 10) << "looks like sprite " << other;
        }
    }
}

// A spread of 0.5 around speed 10 allows 5 to 15. The 200 particles must stay within that, apart
// from rounding, and also come near both ends, below 6.5 and above 13.5.
TEST(ParticleLooks, ParticlesTakeAPaletteColourASpinAndASpreadOfSpeeds) {
    engine::Engine game;
    auto* system = game.CreateObject("Burst")->AddComponent<engine::ParticleSystem>();
    system->main.startColors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    system->main.startSpeed = 10;
    system->main.startSpeedSpread = 0.5f;
    system->main.angularSpeed = 90;
    system->Emit(200);
    int red = 0;
    // Both start outside the possible range on the far side, so the first particle replaces them.
    float slowest = 100, fastest = 0;
    for (const engine::Particle& p : system->particles()) {
        red += p.color.r == 1 ? 1 : 0;
        EXPECT_TRUE(p.color == engine::Color(1, 0, 0, 1) || p.color == engine::Color(0, 0, 1, 1));
        EXPECT_LE(std::abs(p.angularVelocity), 90);
        slowest = std::min(slowest, p.velocity.Length());
        fastest = std::max(fastest, p.velocity.Length());
    }
    // An even choice between two colours gives about 100 red of 200. The limits of 60 and 140
    // leave ample room for chance.
    EXPECT_GT(red, 60);
    EXPECT_LT(red, 140);
    EXPECT_LT(slowest, 6.5f);
    EXPECT_GT(fastest, 13.5f);
    EXPECT_GE(slowest, 5 - 1e-3f);
    EXPECT_LE(fastest, 15 + 1e-3f);
}

}  // namespace
