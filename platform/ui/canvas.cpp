#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {
Canvas* ParentCanvas(const Canvas& canvas) {
    GameObject* parent = canvas.gameObject()->parent();
    return parent ? parent->GetComponentInParent<Canvas>(true) : nullptr;
}
}  // namespace

int Canvas::effectiveSortingOrder() const {
    if (_overrideSorting) {
        return _sortingOrder;
    }
    Canvas* parent = ParentCanvas(*this);
    return parent ? parent->effectiveSortingOrder() : _sortingOrder;
}

void Canvas::set_scaling(const CanvasScaling& value) {
    _scaling = value;
    _scaling.narrowMatch = Clamp01(value.narrowMatch);
    _scaling.wideMatch = Clamp01(value.wideMatch);
    FitToScreen();
}

float Canvas::ScaleFactorFor(const ScreenInfo& screen, const CanvasScaling& scaling) {
    const Vec2 reference = scaling.referenceResolution;
    if (screen.width <= 0 || screen.height <= 0 || reference.x <= 0 || reference.y <= 0) {
        return 1;
    }
    // Blending the logarithms keeps the blend fair: halfway between a screen twice as wide
    // and one half as high is no scaling at all. On the reference's shape both ratios agree,
    // so the two matches meet there without a jump.
    float byWidth = std::log2(static_cast<float>(screen.width) / reference.x);
    float byHeight = std::log2(static_cast<float>(screen.height) / reference.y);
    float match = byWidth > byHeight ? scaling.wideMatch : scaling.narrowMatch;
    return std::exp2(Lerp(byWidth, byHeight, Clamp01(match)));
}

float Canvas::scaleFactor() const {
    return ScaleFactorFor(engine().screen(), _scaling);
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* canvas = this;
    while (Canvas* parent = ParentCanvas(*canvas)) {
        canvas = parent;
    }
    return canvas;
}

void Canvas::FitToScreen() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    // Fitting resizes the rect, which measures the rect again: once is enough.
    if (!rt || gameObject()->parent() || _fitting) {
        return;
    }
    const ScreenInfo& screen = engine().screen();
    Fit fit{screen.width, screen.height, _scaling};
    if (fit == _fitted) {
        return;
    }
    _fitted = fit;
    float scale = scaleFactor();
    Vec2 size{static_cast<float>(screen.width) / scale, static_cast<float>(screen.height) / scale};
    Vec3 centre{static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) / 2, 0};
    _fitting = true;
    rt->set_pivot({0.5f, 0.5f});
    rt->set_sizeDelta(size);
    rt->set_localPosition(centre);
    rt->set_localScale({scale, scale, 1});
    rt->set_localRotation(Quat::Identity());
    _fitting = false;
}

void Canvas::Awake() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) {
        rt->_canvas = this;
    } else {
        log::Error("UI: [" + gameObject()->name() +
                   "] a canvas needs a rect transform; make its object with CreateObjectWith");
    }
    // A canvas means there is UI to point at: the event system comes with the first one.
    engine().Subsystem<EventSystem>();
}

void Canvas::OnEnable() {
    FitToScreen();
}

void Canvas::OnDestroy() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform()); rt && rt->_canvas == this) {
        rt->_canvas = nullptr;
    }
}

}  // namespace engine
