/*
 * Evaluates a curve by finding the two keys around a time and blending their values and tangents.
 * The constructor's sort is what lets the search work, and the builders and the asset reader all
 * go through that constructor.
 */
#include "platform/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

KeyframedCurve::KeyframedCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys with equal times keep the order they were given in.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

KeyframedCurve KeyframedCurve::Flat(float value, float from, float to) {
    return KeyframedCurve({{from, value, 0, 0}, {to, value, 0, 0}});
}

KeyframedCurve KeyframedCurve::Line(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return KeyframedCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

float KeyframedCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    if (time <= _keys.front().time) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // The first key later than `time`; the two early returns above leave a key on each side of it.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.time - a.time;
    if (span <= 0) {
        return b.value;
    }
    // Tangents that are infinite mean a step (the value holds until the next key).
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) {
        return a.value;
    }
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are per unit of time, so span scales them to s. Line(0, 0, 2, 4) at time 1: 0.125 *
    // 2 * 2 + 0.5 * 4 - 0.125 * 2 * 2 = 2.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void ReadAsset(const AssetReader& reader, KeyframedCurve& out) {
    std::vector<Keyframe> keys;
    for (const AssetReader& key : reader.Array("keys")) {
        keys.push_back({key.Float("time"), key.Float("value"), key.FloatOr("inTangent", 0),
                        key.FloatOr("outTangent", 0)});
    }
    out = KeyframedCurve(std::move(keys));
}

}  // namespace engine
