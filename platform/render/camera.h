#pragma once
// A view into the scene from the object's pose, perspective or orthographic, drawn to the
// screen or into a render texture.

#include <memory>
#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/math.h"
#include "platform/render/matrix.h"
#include "platform/render/render_texture.h"

namespace engine {

// Screen points are in pixels from the bottom-left corner; viewport points run from 0 to 1
// across the target; the z of either is the distance ahead along the camera's forward axis.
class Camera final : public Component {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60;  // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    // Cameras draw in increasing depth; the later one draws over the earlier.
    float depth = 0;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    int cullingMask = ~0;
    // Drawn into this texture instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;

    // Size of the target: the render texture, else the screen.
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the target, unless set explicitly.
    float aspect() const;
    void set_aspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }

    Ray ScreenPointToRay(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const {
        return ScreenPointToRay(Vec3{screen.x, screen.y, 0});
    }
    Ray ViewportPointToRay(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    // World to view space (left-handed, +z ahead) and view to GL clip space.
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;

    // The first enabled camera tagged "MainCamera", in the order cameras were enabled.
    static Camera* main();
    // Every enabled camera, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    void OnEnable() override;
    void OnDisable() override;

  private:
    // Half the view's width and height at one unit ahead (perspective) or in world units.
    Vec2 HalfExtent() const;

    std::optional<float> _aspect;
};

}  // namespace engine
