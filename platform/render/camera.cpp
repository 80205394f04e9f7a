/*
 * Converts points between screen, viewport and world space and builds view and projection matrices
 * from the camera's transform and settings. The target's pixel size gives the aspect, the aspect
 * gives HalfExtent, and viewport conversions and rays build on that; the screen variants only
 * rescale by the pixel size before or after. Enabling a camera enters it in the engine's
 * CameraRegistry and disabling takes it out, and the static lookups read that registry.
 */
#include "platform/render/camera.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/render/camera_registry.h"

namespace engine {

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width() : engine().screen().width;
}

int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : engine().screen().height;
}

float Camera::aspect() const {
    if (_aspect) {
        return *_aspect;
    }
    // A target without height, such as a minimised window, gives 1 instead of a division by zero.
    int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vec2 Camera::HalfExtent() const {
    float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * kDegToRad * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

// Viewport 0..1 is remapped to -1..1 around the view's centre, so x = 0.75 lands halfway between
// the centre and the right edge. In perspective the offset also grows with the distance z; at z =
// 0 every viewport point falls on the camera's position.
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    Vec2 half = HalfExtent();
    float scale = orthographic ? 1.0f : viewport.z;
    Vec3 local{(2 * viewport.x - 1) * half.x * scale, (2 * viewport.y - 1) * half.y * scale,
               viewport.z};
    return transform()->position() + transform()->rotation() * local;
}

// Undoes ViewportToWorldPoint step by step. In perspective a point behind the camera has negative
// z, which mirrors x and y, so callers must check the sign of z before trusting them.
Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 local = transform()->rotation().Inverse() * (world - transform()->position());
    Vec2 half = HalfExtent();
    float scale = 1.0f;
    if (!orthographic) {
        // A point on the camera plane has no projection; keep it finite and far out.
        scale = std::fabs(local.z) < 1e-6f ? std::copysign(1e-6f, local.z) : local.z;
    }
    return {(local.x / (half.x * scale) + 1) * 0.5f, (local.y / (half.y * scale) + 1) * 0.5f,
            local.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()),
            screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()),
            viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vec3 viewport) const {
    // The ray starts on the near plane, as nothing nearer is drawn.
    Vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // The origin already lies on the line from the camera's position through the viewport point,
    // so their difference is the direction. That needs a nearClipPlane other than 0, where both
    // points coincide. Orthographic rays all run parallel to forward.
    Vec3 direction = orthographic ? transform()->forward() : origin - transform()->position();
    return Ray(origin, direction);
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Mat4 Camera::worldToCameraMatrix() const {
    // The camera's placement without scale: scaling a camera does not change what it sees.
    return Mat4::TRS(transform()->position(), transform()->rotation(), Vec3::One()).Inverse();
}

Mat4 Camera::projectionMatrix() const {
    return orthographic
               ? Mat4::Orthographic(orthographicSize, aspect(), nearClipPlane, farClipPlane)
               : Mat4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

void Camera::OnEnable() {
    engine().Subsystem<CameraRegistry>().Add(*this);
}

void Camera::OnDisable() {
    engine().Subsystem<CameraRegistry>().Remove(*this);
}

// Null when there is no current engine or no enabled camera carries the tag, so callers must check
// the result.
Camera* Camera::main() {
    Engine* running = Engine::TryCurrent();
    if (!running) {
        return nullptr;
    }
    for (Camera* camera : running->Subsystem<CameraRegistry>().Enabled()) {
        if (camera->gameObject()->CompareTag(kMainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    Engine* running = Engine::TryCurrent();
    return running ? running->Subsystem<CameraRegistry>().Enabled() : std::vector<Camera*>{};
}

}  // namespace engine
