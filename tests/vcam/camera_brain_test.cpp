/*
 * Checks how a camera brain picks one of several virtual cameras and moves the real camera to it,
 * and how noise shakes a virtual camera's state. The brain tests change priorities or enabled
 * flags, run frames, and read the result from the brain and the real camera. Their timing rests on
 * 60 frames a second and on a blend starting, with no progress yet, at the end of the frame that
 * sees the change: half of a one-second blend takes 1 + 30 frames.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/vcam/camera_brain.h"
#include "platform/vcam/camera_noise.h"
#include "platform/vcam/virtual_camera.h"

namespace {

using engine::CameraBrain;
using engine::Vec3;
using engine::VirtualCamera;

// The table's framings: Main for one bar, Dual for two, Quad for more; the brain on the
// real camera blends over one second.
struct Framings : ::testing::Test {
    // Declared before the three virtual cameras, whose initialisers call Framing() and already
    // need the engine. Members are built in declaration order, which also makes Main the first one
    // enabled.
    engine::Engine game;
    engine::Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* main = Framing("Main", {0, 10, -10}, 40, 10);
    VirtualCamera* dual = Framing("Dual", {0, 14, -14}, 50, 9);
    VirtualCamera* quad = Framing("Quad", {0, 20, -20}, 60, 9);

    void SetUp() override {
        engine::GameObject* real = game.CreateObject("Main Camera");
        camera = real->AddComponent<engine::Camera>();
        brain = real->AddComponent<CameraBrain>();
        brain->defaultBlendTime = 1;
    }
    VirtualCamera* Framing(const char* name, Vec3 position, float fov, int priority) {
        engine::GameObject* o = game.CreateObject(name);
        o->transform()->set_position(position);
        // One pitch for all framings, so a blend between them shows only in position and field of
        // view.
        o->transform()->set_localEulerAngles({45, 0, 0});
        auto* v = o->AddComponent<VirtualCamera>();
        v->lens.fieldOfView = fov;
        v->priority = priority;
        return v;
    }
    Vec3 Position() const { return camera->transform()->position(); }
};

TEST_F(Framings, ShowsTheHighestPriorityEnabledCamera) {
    EXPECT_EQ(brain->ActiveVirtualCamera(), main);  // known before the first frame
    game.RunFrames(1);
    EXPECT_FALSE(brain->IsBlending());  // the first choice is a cut
    EXPECT_EQ(Position(), (Vec3{0, 10, -10}));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40);

    quad->priority = 12;
    game.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), quad);
    EXPECT_TRUE(brain->IsBlending());

    quad->set_enabled(false);  // the best left: back to the next best
    game.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), main);
    // Switching off the object counts like disabling the component. With Quad off as well, Dual
    // wins even at priority 5: only the order among enabled cameras matters.
    main->gameObject()->SetActive(false);
    dual->priority = 5;
    game.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), dual);
}

TEST_F(Framings, EqualPrioritiesGoToTheLatestEnabled) {
    dual->priority = 10;
    game.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), dual);
    // Dual won the tie as the later one created. No frame runs between this off and on, so the new
    // order comes from the enabling itself.
    main->set_enabled(false);
    main->set_enabled(true);
    game.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), main);
}

TEST_F(Framings, BlendsOverTheDefaultTimeWithAnEaseInOut) {
    game.RunFrames(1);
    dual->priority = 20;
    game.RunFrames(1);  // the blend starts at the end of this frame
    EXPECT_EQ(Position(), (Vec3{0, 10, -10}));
    game.RunFrames(15);  // a quarter: the ease in-out is still slow
    // Main and Dual are 4 apart in height, so this is the eased fraction of the way: about 0.146
    // at a quarter of the time.
    float quarter = (Position().y - 10) / 4;
    EXPECT_NEAR(quarter, engine::Evaluate(engine::Ease::InOutSine, 0.25f), 1e-3);
    EXPECT_LT(quarter, 0.25f);
    game.RunFrames(15);  // half the time: half the way, lens included
    EXPECT_NEAR(Position().y, 12, 1e-3);
    EXPECT_NEAR(Position().z, -12, 1e-3);
    EXPECT_NEAR(camera->fieldOfView, 45, 1e-3);
    EXPECT_NEAR(brain->blendProgress(), 0.5f, 1e-4);
    EXPECT_TRUE(brain->IsBlending());
    game.RunFrames(30);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(Position(), (Vec3{0, 14, -14}));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 50);
}

TEST_F(Framings, BlendTimeIsReadWhenTheChangeHappens) {
    game.RunFrames(1);
    brain->defaultBlendTime = 0;
    dual->priority = 20;
    game.RunFrames(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(Position(), (Vec3{0, 14, -14}));

    brain->defaultBlendTime = 2;
    dual->priority = 0;
    // Main, at 10, is the best again. The first frame starts the blend and sixty more are half of
    // it, so y is midway from 14 to 10.
    game.RunFrames(61);  // one second of two
    EXPECT_NEAR(Position().y, 12, 1e-3);
}

TEST_F(Framings, AChangeDuringABlendStartsFromTheViewAsItStands) {
    game.RunFrames(1);
    dual->priority = 20;
    // Leaves the view halfway, at y 12, when Quad takes over.
    game.RunFrames(31);
    Vec3 before = Position();
    quad->priority = 30;
    game.RunFrames(1);
    EXPECT_EQ(Position(), before);  // no jump
    EXPECT_EQ(brain->ActiveVirtualCamera(), quad);
    game.RunFrames(60);
    EXPECT_EQ(Position(), (Vec3{0, 20, -20}));
}

TEST_F(Framings, TheBlendFollowsAMovingTarget) {
    game.RunFrames(1);
    dual->priority = 20;
    game.RunFrames(31);
    dual->transform()->set_position({0, 30, -14});
    // 31 of 60 frames ease to about 0.526, so y is 10 + 20 * 0.526, or 20.5; towards the old
    // target it could not pass 14.
    game.RunFrames(1);
    // Past the halfway point towards where the target is now, not where it was.
    EXPECT_GT(Position().y, 20);
    game.RunFrames(30);
    EXPECT_EQ(Position(), (Vec3{0, 30, -14}));
}

TEST_F(Framings, WithNoCameraEnabledTheViewHolds) {
    game.RunFrames(1);
    for (VirtualCamera* v : {main, dual, quad}) {
        v->set_enabled(false);
    }
    game.RunFrames(3);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(Position(), (Vec3{0, 10, -10}));
    // Unlike the very first choice this one blends, from the held view: a spell without cameras
    // does not make the brain start over.
    dual->set_enabled(true);
    game.RunFrames(1);
    EXPECT_TRUE(brain->IsBlending());
}

TEST_F(Framings, BlendsRunOnGameTimeUnlessToldOtherwise) {
    game.RunFrames(1);
    game.clock().timeScale = 0;
    dual->priority = 20;
    game.RunFrames(31);
    EXPECT_EQ(Position(), (Vec3{0, 10, -10}));
    brain->ignoreTimeScale = true;
    // Thirty frames, not 31: the blend already began while time stood still. The paused frames are
    // not made up, so this is exactly half.
    game.RunFrames(30);
    EXPECT_NEAR(Position().y, 12, 1e-3);
    brain->set_enabled(false);  // a switched-off brain leaves the camera alone
    game.RunFrames(30);
    EXPECT_NEAR(Position().y, 12, 1e-3);
}

// No brain or real camera here: the shake is read from the virtual camera's own State(), with the
// noise on the same object. The fixed seed makes the bounds below repeatable.
struct Shake : ::testing::Test {
    engine::Engine game;
    VirtualCamera* vcam = nullptr;
    engine::CameraNoise* noise = nullptr;
    void SetUp() override {
        engine::GameObject* o = game.CreateObject("Main");
        o->transform()->set_position({1, 2, 3});
        vcam = o->AddComponent<VirtualCamera>();
        noise = o->AddComponent<engine::CameraNoise>();
        noise->Seed(42);
        noise->profile.positionAmplitude = {0.2f, 0.2f, 0};
    }
};

TEST_F(Shake, ZeroGainHoldsStillAndGainScalesTheShake) {
    noise->amplitudeGain = 0;
    for (int i = 0; i < 20; ++i) {
        game.RunFrames(1);
        EXPECT_EQ(vcam->State().position, (Vec3{1, 2, 3}));
        EXPECT_EQ(vcam->State().rotation, engine::Quat::Identity());
    }
    noise->amplitudeGain = 1;
    float largest = 0;
    std::vector<float> xs;
    for (int i = 0; i < 120; ++i) {
        game.RunFrames(1);
        Vec3 offset = vcam->State().position - Vec3{1, 2, 3};
        largest = std::max(largest, std::fabs(offset.x));
        xs.push_back(offset.x);
        // The small margin absorbs float rounding from adding the offset to the rest position and
        // subtracting it again.
        EXPECT_LE(std::fabs(offset.y), 0.2f + 1e-5f);
        EXPECT_EQ(offset.z, 0);
        EXPECT_LE(engine::Angle(vcam->State().rotation, engine::Quat::Identity()), 3.0f);
    }
    EXPECT_GT(largest, 0.02f);  // it does shake
    EXPECT_LE(largest, 0.2f + 1e-5f);
    // Smooth: neighbouring frames differ by far less than the amplitude.
    for (std::size_t i = 1; i < xs.size(); ++i) {
        EXPECT_LT(std::fabs(xs[i] - xs[i - 1]), 0.05f);
    }
}

TEST_F(Shake, SameSeedSameShake) {
    auto* twin = game.CreateObject("twin")->AddComponent<engine::CameraNoise>();
    auto* other = game.CreateObject("other")->AddComponent<engine::CameraNoise>();
    twin->Seed(42);
    other->Seed(43);
    // The same amplitudes for all three, so that the seed is what sets them apart.
    for (auto* n : {noise, twin, other}) {
        n->profile.positionAmplitude = {0.2f, 0.2f, 0};
    }
    game.RunFrames(30);
    // Thirty frames are half a second. This shows that the noise has run, so the equal offsets
    // below are not merely an untouched start.
    EXPECT_GT(noise->noiseTime(), 0.49f);
    EXPECT_EQ(twin->PositionOffset(), noise->PositionOffset());
    EXPECT_EQ(twin->RotationOffset(), noise->RotationOffset());
    EXPECT_NE(other->PositionOffset(), noise->PositionOffset());
}

}  // namespace
