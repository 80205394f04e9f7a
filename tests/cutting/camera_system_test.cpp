/*
 * Checks how the manager hands the view from one camera to another: the chosen controller goes to
 * the highest priority, the brain blends to it, and the camera left behind is switched off once
 * the blend is over. The fixture builds a brain and two controllers, with Main on top, and runs a
 * frame before a test begins. Changes are then asked for through the manager, an event or a
 * controller, and frames are stepped to let the blend and the delayed switch-off happen.
 */
#include <gtest/gtest.h>

#include <string>

#include "cutting/camera/camera_code_names.h"
#include "cutting/camera/camera_controller.h"
#include "cutting/camera/camera_manager.h"
#include "foundation/events/camera_events.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/vcam/camera_brain.h"
#include "platform/vcam/camera_noise.h"
#include "platform/vcam/virtual_camera.h"
#include "support/game_fixture.h"

namespace cutting_test {
namespace {

using Core::CameraCode;
using Core::VN_CameraSystem_CameraController;
using Core::VN_CameraSystem_CameraManager;
using Core::Events::VN_Events_Camera_CameraChangeEvent;

class CameraSystem : public test_support::GameFixture {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    CameraSystem() {
        engine::GameObject* view = game->CreateObject("MainCamera");
        view->AddComponent<engine::Camera>();
        brain = view->AddComponent<engine::CameraBrain>();
        // Set before the first frame so that it is the time picked up at set-up; changes sent
        // without a time fall back to these 2 seconds.
        brain->defaultBlendTime = 2;
        main = &Make(CameraCode::Main, 11);
        dual = &Make(CameraCode::Dual, 10);
        game->Step(kFrame);
    }
    // The object stays off while it is put together, so the controller wakes with its code and
    // priority in place. Pass false for on to set more fields first and switch it on yourself.
    VN_CameraSystem_CameraController& Make(CameraCode code, int priority, bool on = true) {
        engine::GameObject* object = game->CreateObject(Core::NameOf(code));
        object->SetActive(false);
        object->AddComponent<engine::VirtualCamera>()->priority = priority;
        auto* controller = object->AddComponent<VN_CameraSystem_CameraController>();
        controller->cameraCode = code;
        object->SetActive(on);
        return *controller;
    }
    VN_CameraSystem_CameraManager& Manager() { return *VN_CameraSystem_CameraManager::Instance(); }
    void Seconds(float seconds) {
        // The added half rounds to the nearest frame; without it a quotient such as 53.9999 for
        // 0.9 s would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            game->Step(kFrame);
        }
    }

    engine::CameraBrain* brain = nullptr;
    VN_CameraSystem_CameraController* main = nullptr;
    VN_CameraSystem_CameraController* dual = nullptr;
};

TEST_F(CameraSystem, CodesAreTheEnumerationsNameAndTheValuesName) {
    // The enumeration's name and the value's name are joined without a separator, and this string
    // also serves as the camera's id.
    EXPECT_EQ(Core::CameraCodeString(CameraCode::Dual), "Core.CameraCodeDual");
    EXPECT_EQ(main->cameraCodeAsString, "Core.CameraCodeMain");
    EXPECT_EQ(&Manager().GetCamera(CameraCode::Dual), dual);
    // Asking for a code that no camera registered throws; there is no null to test for.
    EXPECT_THROW(Manager().GetCamera(CameraCode::Quad), std::out_of_range);
}

TEST_F(CameraSystem, TheChosenCameraTakesTheTopAndTheOldOneLeavesAfterTheBlend) {
    EXPECT_EQ(Manager().CurrentCamera(), main);
    Manager().ChangeCamera(CameraCode::Dual, 1);
    EXPECT_FLOAT_EQ(brain->defaultBlendTime, 1);
    // With two cameras the top is 2 + 10 = 12, above the 11 that Main starts with. Main drops from
    // 11 to 10, and on the way back Dual drops from 12 to 11 while Main takes 12.
    EXPECT_EQ(dual->Priority(), Manager().CameraCount + 10);
    EXPECT_TRUE(dual->VirtualCamera()->enabled());
    EXPECT_EQ(Manager().CurrentCamera(), dual);
    EXPECT_EQ(main->Priority(), 10);
    Seconds(0.9f);
    EXPECT_TRUE(main->VirtualCamera()->enabled()) << "still blended from";
    // 1.1 s in all, past the blend of 1 s; switching the old camera off sooner would cut the blend
    // short.
    Seconds(0.2f);
    EXPECT_FALSE(main->VirtualCamera()->enabled());
    EXPECT_EQ(brain->ActiveVirtualCamera(), dual->VirtualCamera());
    Manager().ChangeCamera(CameraCode::Main, 1);
    EXPECT_EQ(dual->Priority(), 11) << "drops by one";
    EXPECT_EQ(main->Priority(), 12);
}

TEST_F(CameraSystem, BackBeforeTheBlendEndsKeepsTheCameraOn) {
    Manager().ChangeCamera(CameraCode::Dual, 1);
    Seconds(0.3f);
    Manager().ChangeCamera(CameraCode::Main, 1);
    // Runs past the moment when the first change would have switched Main off. That pending
    // switch-off must not hit a camera that has been chosen again.
    Seconds(2);
    EXPECT_TRUE(main->VirtualCamera()->enabled());
    EXPECT_EQ(brain->ActiveVirtualCamera(), main->VirtualCamera());
}

TEST_F(CameraSystem, FreeFormCodesGoThroughTheStringList) {
    // Made switched off, because useString and the text have to be set before the controller
    // registers; otherwise it would go in under Main's code.
    VN_CameraSystem_CameraController& room = Make(CameraCode::Main, 10, false);
    room.useString = true;
    room.cameraCodeAsString = "Store/Kitchen";
    room.gameObject()->SetActive(true);
    Manager().ChangeCamera(std::string("Store/Kitchen"), 0.5f);
    EXPECT_FLOAT_EQ(brain->defaultBlendTime, 0.5f);
    EXPECT_EQ(Manager().CurrentCamera(), &room);
    EXPECT_EQ(room.Priority(), Manager().CameraCount + 10);
    EXPECT_EQ(main->Priority(), 10);
}

TEST_F(CameraSystem, ASecondCameraUnderTheSameCodeIsReportedAndReplacesTheFirst) {
    // The capture has to exist before the twin is made, since the report comes while it registers.
    engine::log::Capture log;
    VN_CameraSystem_CameraController& twin = Make(CameraCode::Dual, 10);
    EXPECT_TRUE(
        log.Contains("You are trying to add a camera with an id that is already exists. "
                     "Please change camera code for camera : Core.CameraCodeDual"));
    // Lookup by code now finds the newcomer, yet the first controller keeps listening, so one
    // change raises both to the same priority.
    EXPECT_EQ(&Manager().GetCamera(CameraCode::Dual), &twin);
    Manager().ChangeCamera(CameraCode::Dual, 1);
    EXPECT_TRUE(dual->VirtualCamera()->enabled());
    EXPECT_EQ(dual->Priority(), Manager().CameraCount + 10) << "both still hear changes";
    EXPECT_EQ(twin.Priority(), Manager().CameraCount + 10);
}

TEST_F(CameraSystem, AChangeWithoutATimeUsesTheAuthoredBlend) {
    VN_Events_Camera_CameraChangeEvent::Send(CameraCode::Dual, 0.25f);
    EXPECT_FLOAT_EQ(brain->defaultBlendTime, 0.25f);
    // The 0.25 s of the change before does not stick: a change without a time goes back to the 2 s
    // from set-up, not to the brain's latest value.
    VN_Events_Camera_CameraChangeEvent::Send(CameraCode::Main);
    EXPECT_FLOAT_EQ(brain->defaultBlendTime, 2) << "the blend time read at set-up";
    EXPECT_EQ(Manager().CurrentCamera(), main);
    // The controller sends its own code, so just the time is passed.
    dual->SendChangeEvent(0.75f);
    EXPECT_EQ(Manager().CurrentCamera(), dual);
    EXPECT_FLOAT_EQ(brain->defaultBlendTime, 0.75f);
}

TEST_F(CameraSystem, ASwitchedOffControllerIsNotRegistered) {
    int before = Manager().CameraCount;
    dual->gameObject()->SetActive(false);
    EXPECT_EQ(Manager().CameraCount, before - 1);
    // Changing to a code without a controller does not throw, unlike looking it up below.
    Manager().ChangeCamera(CameraCode::Dual, 1);
    EXPECT_EQ(dual->Priority(), 10) << "not reached";
    EXPECT_THROW(Manager().GetCamera(CameraCode::Dual), std::out_of_range);
}

TEST_F(CameraSystem, AShakeRaisesTheNoiseForItsTime) {
    auto* noise = main->gameObject()->AddComponent<engine::CameraNoise>();
    // Wired by hand, because the noise is added after the controller has already woken.
    main->_noise = noise;
    main->_defaultFrequency = 0.1f;
    Manager().CurrentCamera();
    Core::Events::VN_Events_Camera_CameraShakeEvent::Send(3, 0.5f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 3);
    Seconds(0.6f);
    // After the half second the amplitude returns to the value in _defaultFrequency, 0.1 here, and
    // not to zero.
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.1f);
}

}  // namespace
}  // namespace cutting_test
