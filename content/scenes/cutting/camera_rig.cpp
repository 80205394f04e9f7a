/*
 * Builds the real camera and one virtual camera per placement in the "Cutting/Cameras" asset. The
 * real camera carries the brain that blends between framings; each virtual camera carries its
 * lens, a silent noise and a controller that knows its camera code. Priority decides which framing
 * is live at the start.
 */
#include "content/scenes/cutting/camera_rig.h"

#include "content/scenes/cutting/cutting_layout.h"
#include "cutting/camera/camera_code_names.h"
#include "cutting/camera/camera_controller.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/vcam/aspect_framing.h"
#include "platform/vcam/camera_brain.h"
#include "platform/vcam/camera_noise.h"
#include "platform/vcam/virtual_camera.h"

namespace content::cutting_scene {

void BuildCameras(engine::Scene& scene) {
    const auto& rig = scene.engine().resources().Load<Cameras>("Cutting/Cameras");
    engine::GameObject* view = scene.CreateObject("MainCamera");
    view->set_tag(engine::Camera::kMainCameraTag);
    auto* camera = view->AddComponent<engine::Camera>();
    auto* brain = view->AddComponent<engine::CameraBrain>();
    brain->defaultBlendTime = rig.defaultBlendTime;
    if (!rig.cameras.empty()) {
        // The view is placed at once, for the screen's own shape, instead of waiting at the
        // default pose. It takes the first camera in the asset, while the priorities below favour
        // Main, so the two agree when Main is listed first.
        engine::ShapeFraming first =
            engine::FramingForAspect(ShapeFramings(rig, rig.cameras.front()), camera->aspect());
        view->transform()->set_position(first.position);
        view->transform()->set_rotation(first.rotation);
        // The authored field goes through fitAspect here because the real camera has no such
        // setting of its own; the virtual cameras get it in their lens.
        camera->fieldOfView = engine::VerticalFieldOfView(
            {first.fieldOfView, camera->nearClipPlane, camera->farClipPlane, rig.fitAspect},
            camera->aspect());
    }
    for (const CameraPlacement& placement : rig.cameras) {
        engine::GameObject* framing =
            scene.CreateObject("VirtualCamera" + Core::NameOf(placement.cameraCode));
        framing->transform()->set_position(placement.position);
        framing->transform()->set_rotation(placement.rotation);
        auto* virtualCamera = framing->AddComponent<engine::VirtualCamera>();
        virtualCamera->lens.fieldOfView = placement.fieldOfView;
        virtualCamera->lens.fitAspect = rig.fitAspect;
        // Tall phones see the table from their own pose, following the screen's shape.
        if (!placement.narrowerScreens.empty()) {
            framing->AddComponent<engine::AspectFraming>()->framings =
                ShapeFramings(rig, placement);
        }
        // One bar stands at start-up: that framing is live from the first frame.
        virtualCamera->priority = Core::VN_CameraSystem_CameraController::MinPriority +
                                  (placement.cameraCode == Core::CameraCode::Main ? 1 : 0);
        // Zero amplitude keeps the view still until something raises the gain. The controller gets
        // the same noise component, so both must stay on this object together.
        auto* noise = framing->AddComponent<engine::CameraNoise>();
        noise->amplitudeGain = 0;
        auto* controller = framing->AddComponent<Core::VN_CameraSystem_CameraController>();
        controller->cameraCode = placement.cameraCode;
        controller->_noise = noise;
        controller->_defaultFrequency = 0;
    }
}

}  // namespace content::cutting_scene
