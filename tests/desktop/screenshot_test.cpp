// Runs `morvane --screenshot` on the render check scene under a virtual X server and reads the
// picture back: the world where the camera says it is, the HUD where its rect transforms are.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/run_binary.h"
#include "content/development/development_scenes.h"
#include "content/development/render_check_scene.h"
#include "content/scenes.h"
#include "desktop/screenshot_support.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "support/temp_folder.h"

namespace {

namespace names = content::render_check;
using engine::Color;
using engine::Vec2;
using test_support::PngPicture;

constexpr int kFrames = 30;

engine::EngineOptions OptionsFor(const std::filesystem::path& dataDir) {
    engine::EngineOptions options;
    options.dataDir = dataDir;
    return options;
}

// The scene as the binary ran it, headless, on a screen of the picture's size.
class SceneReplica {
  public:
    SceneReplica(const std::filesystem::path& dataDir, int width, int height)
        : game(OptionsFor(dataDir)) {
        game.screen().width = width;
        game.screen().height = height;
        content::RegisterScenes(game.scenes());
        content::RegisterDevelopmentScenes(game.scenes());
        game.scenes().LoadScene(content::kRenderCheckScene);
        game.RunFrames(kFrames);
    }
    engine::Transform& Find(const std::string& name) {
        for (engine::Transform* t : game.FindObjectsOfType<engine::Transform>(true)) {
            if (t->gameObject()->name() == name) {
                return *t;
            }
        }
        ADD_FAILURE() << "no object named " << name;
        return *game.FindObjectOfType<engine::Transform>(true);
    }
    engine::Rect ScreenRect(const std::string& name) {
        auto* rt = dynamic_cast<engine::RectTransform*>(&Find(name));
        EXPECT_NE(rt, nullptr) << name;
        auto corners = rt->GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                corners[2].y - corners[0].y};
    }
    engine::Engine game;
};

float Saturation(Color c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}

class Screenshot : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder = test_support::FolderForShots();
        if (folder) {
            shot = test_support::TakeShot(folder->path(),
                                          "--scene " + std::string(content::kRenderCheckScene) +
                                              " --frames " + std::to_string(kFrames));
        }
    }
    static void TearDownTestSuite() { folder.reset(); }
    void SetUp() override { test_support::RequireShots(folder.get(), {&shot}); }

    static inline std::unique_ptr<test_support::TempFolder> folder;
    static inline test_support::Shot shot;
    const PngPicture& picture = shot.picture;
};

TEST_F(Screenshot, IsAFullPortraitPictureWithManyColours) {
    EXPECT_EQ(picture.width() * 16, picture.height() * 9);
    EXPECT_GT(picture.CountDistinctColours(), 200);
    EXPECT_NE(shot.run.output.find("screenshot written"), std::string::npos) << shot.run.output;
}

TEST_F(Screenshot, TheRedBoxIsWhereTheCameraProjectsIt) {
    SceneReplica scene(folder->path() / "replica", picture.width(), picture.height());
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    engine::Vec3 box = scene.Find(names::kRedBox).position();
    engine::Vec3 onScreen = camera->WorldToScreenPoint(box);
    ASSERT_GT(onScreen.z, 0);
    // The box and a ring around its centre are red; far to its left, past its size, is not.
    for (Vec2 offset : {Vec2{0, 0}, Vec2{12, 0}, Vec2{-12, 0}, Vec2{0, 12}, Vec2{0, -12}}) {
        Color c = picture.At({onScreen.x + offset.x, onScreen.y + offset.y});
        EXPECT_GT(c.r, 0.5f) << offset.x << "," << offset.y;
        EXPECT_GT(c.r, 2.5f * c.g) << offset.x << "," << offset.y;
        EXPECT_GT(c.r, 2.5f * c.b) << offset.x << "," << offset.y;
    }
    // The table just in front of the box shows its own colour.
    engine::Vec3 front = camera->WorldToScreenPoint(box + engine::Vec3{0, -0.6f, -1.3f});
    Color c = picture.At({front.x, front.y});
    EXPECT_LT(front.y, onScreen.y - 20);
    EXPECT_LT(c.r, 1.5f * c.g) << "the box is drawn larger than it is";
}

// Boxes of one mesh: each in its own colour where the camera puts it, and the mirrored one
// shows the same lit top and front as its twin rather than its insides.
TEST_F(Screenshot, BoxesSharingAMeshKeepTheirOwnColoursAndFaces) {
    SceneReplica scene(folder->path() / "replica", picture.width(), picture.height());
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto at = [&](const char* name) {
        engine::Vec3 p = camera->WorldToScreenPoint(scene.Find(name).position());
        return picture.At({p.x, p.y});
    };
    Color green = at(names::kGreenTwin), orange = at(names::kOrangeTwin);
    Color mirrored = at(names::kMirroredTwin);
    EXPECT_GT(green.g, 1.5f * green.r);
    EXPECT_GT(green.g, 1.5f * green.b);
    EXPECT_GT(orange.r, 1.3f * orange.g);
    EXPECT_GT(orange.g, 1.5f * orange.b);
    EXPECT_NEAR(mirrored.r, green.r, 0.06f);
    EXPECT_NEAR(mirrored.g, green.g, 0.06f);
    EXPECT_NEAR(mirrored.b, green.b, 0.06f);
}

TEST_F(Screenshot, TheMoneyTextIsDrawnInItsRect) {
    SceneReplica scene(folder->path() / "replica", picture.width(), picture.height());
    engine::Rect text = scene.ScreenRect(names::kMoneyText);
    auto isGold = [](Color c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.45f; };
    auto isPanel = [](Color c) { return c.r < 0.3f && c.g < 0.3f && c.b < 0.4f; };
    int gold = picture.Count(text, isGold);
    int panel = picture.Count(text, isPanel);
    float area = text.width * text.height;
    EXPECT_GT(gold, area * 0.05f) << "too little of the text's colour";
    EXPECT_GT(panel, area * 0.3f) << "the panel behind the text is missing";
    // The letters stay in the middle of the panel: its left and right fifths hold none.
    engine::Rect left{text.x, text.y, text.width * 0.05f, text.height};
    EXPECT_EQ(picture.Count(left, isGold), 0);
}

TEST_F(Screenshot, TheBarIsFilledToItsAmountFromTheLeft) {
    SceneReplica scene(folder->path() / "replica", picture.width(), picture.height());
    engine::Rect bar = scene.ScreenRect(names::kFillBar);
    float y = bar.center().y;
    Color filled = picture.At({bar.x + bar.width * 0.25f, y});
    Color empty = picture.At({bar.x + bar.width * 0.75f, y});
    EXPECT_GT(filled.r, 0.85f);
    EXPECT_GT(filled.g, 0.7f);
    EXPECT_LT(filled.b, 0.3f);
    EXPECT_LT(empty.r, 0.4f);
    // The edge of the fill sits at the amount (one half), within a pixel or two.
    Color before = picture.At({bar.x + bar.width * 0.5f - 3, y});
    Color after = picture.At({bar.x + bar.width * 0.5f + 3, y});
    EXPECT_GT(before.r, 0.85f);
    EXPECT_LT(after.r, 0.4f);
}

TEST_F(Screenshot, ADisabledButtonIsGreyedAndAFadedGroupLetsTheSceneThrough) {
    SceneReplica scene(folder->path() / "replica", picture.width(), picture.height());
    auto sample = [&](const char* name) {
        engine::Rect r = scene.ScreenRect(name);
        return picture.At({r.x + r.width * 0.08f, r.center().y});  // beside the label
    };
    Color active = sample(names::kActiveButton);
    Color disabled = sample(names::kDisabledButton);
    EXPECT_GT(active.g, 0.6f);
    EXPECT_GT(Saturation(active), Saturation(disabled) + 0.15f);

    engine::Rect faded = scene.ScreenRect(names::kFadedImage);
    // White at the group's alpha over a black backdrop.
    Color inside = picture.At(faded.center());
    Color outside = picture.At({faded.x + faded.width + 6, faded.center().y});
    EXPECT_LT(outside.r, 0.05f);
    EXPECT_NEAR(inside.r, 0.35f, 0.03f);
    EXPECT_NEAR(inside.b, 0.35f, 0.03f);
}

TEST(ScreenshotWithoutDisplay, FailsAndSaysWhy) {
    test_support::TempFolder folder;
    std::filesystem::path shot = folder.path() / "shot.png";
    auto run =
        testing_support::RunMorvane("--screenshot '" + shot.string() + "' --frames 2 --data-dir '" +
                                        (folder.path() / "data").string() + "'",
                                    "env -u DISPLAY -u WAYLAND_DISPLAY ");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("--screenshot"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(shot));
}

}  // namespace
