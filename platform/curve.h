#pragma once
// A keyframed curve: keys of (time, value, in-tangent, out-tangent), evaluated by cubic
// Hermite interpolation between neighbouring keys and held at the first or last key's value
// outside the keyed range. Used for authored cost curves and as custom tween eases.

#include <vector>

#include "platform/resources.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class KeyframedCurve {
  public:
    KeyframedCurve() = default;
    // Keys are sorted by time on construction.
    explicit KeyframedCurve(std::vector<Keyframe> keys);
    // A flat curve of `value` from `from` to `to`.
    static KeyframedCurve Flat(float value, float from, float to);
    // A straight line between two points (tangents set to the slope).
    static KeyframedCurve Line(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return _keys; }
    bool empty() const { return _keys.empty(); }

  private:
    std::vector<Keyframe> _keys;
};

// Reads {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]}; tangents default to 0.
void ReadAsset(const AssetReader& reader, KeyframedCurve& out);

}  // namespace engine
