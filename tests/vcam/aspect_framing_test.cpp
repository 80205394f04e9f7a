#include <gtest/gtest.h>

#include <vector>

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/vcam/aspect_framing.h"
#include "platform/vcam/camera_brain.h"
#include "platform/vcam/virtual_camera.h"

namespace {

using engine::Quat;
using engine::ShapeFraming;
using engine::Vec3;

// A tablet's framing from the side, a tall phone's from higher up and more steeply; listed
// out of order, as an author may write them.
const std::vector<ShapeFraming> kFramings = {
    {0.45f, {0, 8, -2}, Quat::Euler({60, 0, 0}), 40},
    {0.75f, {0, 6, -5}, Quat::Euler({40, 0, 0}), 60},
};

TEST(AspectFraming, BlendsBetweenTheNearestShapesAndHoldsBeyondThem) {
    struct Case {
        float aspect;
        Vec3 position;
        float pitch;
        float fieldOfView;
    };
    for (Case c : {Case{1.5f, {0, 6, -5}, 40, 60}, Case{0.75f, {0, 6, -5}, 40, 60},
                   Case{0.6f, {0, 7, -3.5f}, 50, 50}, Case{0.45f, {0, 8, -2}, 60, 40},
                   Case{0.3f, {0, 8, -2}, 60, 40}}) {
        SCOPED_TRACE(c.aspect);
        ShapeFraming framing = engine::FramingForAspect(kFramings, c.aspect);
        EXPECT_NEAR(framing.position.y, c.position.y, 1e-4f);
        EXPECT_NEAR(framing.position.z, c.position.z, 1e-4f);
        EXPECT_NEAR(framing.rotation.EulerAngles().x, c.pitch, 1e-3f);
        EXPECT_NEAR(framing.fieldOfView, c.fieldOfView, 1e-4f);
    }
    // One shape serves every screen.
    std::vector<ShapeFraming> one = {kFramings.front()};
    EXPECT_EQ(engine::FramingForAspect(one, 0.9f).position, (Vec3{0, 8, -2}));
}

// The real camera shows the framing for the screen it has, and follows the screen when its
// shape changes (a window resized, a phone's column).
TEST(AspectFraming, TheShownViewFollowsTheScreensShape) {
    engine::Engine game;
    game.screen().width = 768;
    game.screen().height = 1024;
    engine::GameObject* real = game.CreateObject("Main Camera");
    auto* camera = real->AddComponent<engine::Camera>();
    real->AddComponent<engine::CameraBrain>();
    engine::GameObject* framing = game.CreateObject("Table");
    framing->AddComponent<engine::VirtualCamera>();
    framing->AddComponent<engine::AspectFraming>()->framings = kFramings;

    game.RunFrames(1);
    EXPECT_EQ(camera->transform()->position(), (Vec3{0, 6, -5}));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60);

    game.screen().width = 450;  // narrower than the tall phone's shape, which holds
    game.RunFrames(1);
    EXPECT_EQ(camera->transform()->position(), (Vec3{0, 8, -2}));
    EXPECT_NEAR(camera->transform()->rotation().EulerAngles().x, 60, 1e-3f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
}

}  // namespace
