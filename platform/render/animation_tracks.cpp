/*
 * Turns keyframes into values and writes them onto scene objects. FindTrackTarget resolves a
 * track's path to an object, and ApplyTrack samples the track and hands the four floats to the
 * setter its property calls for. How many of the four are used depends on the property.
 */
#include "platform/render/animation_tracks.h"

#include "platform/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

std::array<float, 4> Lerp(const std::array<float, 4>& a, const std::array<float, 4>& b, float t) {
    std::array<float, 4> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = a[i] + (b[i] - a[i]) * t;
    }
    return out;
}

template <class F>
void ForGraphics(GameObject& target, F&& f) {
    for (const auto& component : target.components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            f(*graphic);
        }
    }
}

}  // namespace

// Without keys the result is four zeros, which ApplyTrack writes like any other value.
std::array<float, 4> PropertyTrack::Sample(float time) const {
    if (keys.empty()) {
        return {};
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    // Finds the first key later than the time. With keys at 0, 1, 1 and 2, time 1 skips both
    // middle keys as ends and starts from the second of them, so doubled keys make a jump.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const TrackKey& next = keys[i];
        if (time < next.time) {
            const TrackKey& from = keys[i - 1];
            float span = next.time - from.time;
            // Keys at 1 and 3 sampled at 1.5 give t = 0.25 before easing.
            float t = span > 0 ? (time - from.time) / span : 1;
            return Lerp(from.value, next.value, Evaluate(from.ease, t));
        }
    }
    return keys.back().value;
}

GameObject* FindTrackTarget(GameObject& root, const std::string& path) {
    Transform* at = root.transform();
    std::size_t start = 0;
    while (at && start < path.size()) {
        std::size_t slash = path.find('/', start);
        std::size_t end = slash == std::string::npos ? path.size() : slash;
        at = at->Find(path.substr(start, end - start));
        // Steps past the slash. For "a/b" start goes 0, 2, 4, and 4 exceeds the size, which ends
        // the walk.
        start = end + 1;
    }
    return at ? at->gameObject() : nullptr;
}

void ApplyTrack(const PropertyTrack& track, GameObject& target, float time) {
    std::array<float, 4> v = track.Sample(time);
    Transform& transform = *target.transform();
    switch (track.property) {
        case AnimatedProperty::Position:
            if (auto* rect = dynamic_cast<RectTransform*>(&transform)) {
                rect->set_anchoredPosition({v[0], v[1]});
            } else {
                transform.set_localPosition({v[0], v[1], v[2]});
            }
            return;
        case AnimatedProperty::Scale:
            transform.set_localScale({v[0], v[1], v[2]});
            return;
        case AnimatedProperty::Rotation:
            transform.set_localEulerAngles({0, 0, v[0]});
            return;
        case AnimatedProperty::Alpha:
            // A canvas group takes the alpha alone and the graphics keep theirs.
            if (auto* group = target.GetComponent<CanvasGroup>()) {
                group->set_alpha(v[0]);
                return;
            }
            ForGraphics(target, [&](Graphic& g) {
                Color c = g.color();
                c.a = v[0];
                g.set_color(c);
            });
            return;
        case AnimatedProperty::Color:
            // This overwrites alpha too, so without a canvas group the later of an Alpha and a
            // Color track wins.
            ForGraphics(target, [&](Graphic& g) { g.set_color({v[0], v[1], v[2], v[3]}); });
            return;
        case AnimatedProperty::Fill:
            if (auto* image = target.GetComponent<Image>()) {
                image->set_fillAmount(v[0]);
            }
            return;
    }
}

}  // namespace engine
