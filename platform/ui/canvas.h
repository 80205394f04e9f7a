#pragma once
// The root of a UI tree drawn over the screen. A root canvas fits its rect transform to the
// screen divided by the scale factor, so its children lay out in reference units (a portrait
// phone, 1080x1920 by default) on any screen, while world units below it are screen pixels.
// Canvases with a higher sorting order are drawn, and hit by the pointer, above lower ones.

#include "platform/component.h"
#include "platform/math.h"
#include "platform/screen.h"

namespace engine {

class RectTransform;

// How a root canvas's scale follows the screen. Each match is 0 to scale by the width ratio, 1 by
// the height ratio, and a geometric blend in between; `narrowMatch` holds on screens of the
// reference's shape or narrower (tall phones), `wideMatch` on wider ones (tablets, a landscape
// window's column). The defaults take the smaller of the two ratios, so the reference always
// fits on the screen and nothing grows past its share of the height on a wide screen.
struct CanvasScaling {
    Vec2 referenceResolution{1080, 1920};
    float narrowMatch = 0;
    float wideMatch = 1;
    bool operator==(const CanvasScaling&) const = default;
};

class Canvas : public Component {
  public:
    int sortingOrder() const { return _sortingOrder; }
    void set_sortingOrder(int value) { _sortingOrder = value; }
    // A nested canvas takes its parent canvas's order unless it overrides it.
    bool overrideSorting() const { return _overrideSorting; }
    void set_overrideSorting(bool value) { _overrideSorting = value; }
    // The order this canvas's graphics are sorted by.
    int effectiveSortingOrder() const;

    const CanvasScaling& scaling() const { return _scaling; }
    // The matches are clamped to 0..1; refits the canvas.
    void set_scaling(const CanvasScaling& value);

    // Screen pixels per reference unit on the current screen.
    float scaleFactor() const;
    static float ScaleFactorFor(const ScreenInfo& screen, const CanvasScaling& scaling);

    bool isRootCanvas() const;
    // The outermost canvas above (or at) this one.
    Canvas* rootCanvas();

    // Puts the rect of a canvas at the root of its scene over the whole screen; does nothing
    // when the screen and the settings are as at the last fit (the canvas owns its rect
    // transform's size, place and scale). Rect transforms call it before they measure in world or
    // screen space, and the event system before each frame's ray-casts.
    void FitToScreen();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    CanvasScaling _scaling;
    bool _fitting = false;
    // What the rect was last fitted to: the screen's size and the scaling.
    struct Fit {
        int width = -1, height = -1;
        CanvasScaling scaling{{-1, -1}, -1, -1};
        bool operator==(const Fit&) const = default;
    } _fitted;
};

}  // namespace engine
