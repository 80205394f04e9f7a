#pragma once
// Keyframed property tracks: what an animator state shows. A track names an object below the
// animator's (a "/" path of child names; empty for its own), one property of it, and keys in
// seconds; between two keys the value moves with the earlier key's ease.

#include <array>
#include <string>
#include <vector>

#include "platform/ease.h"

namespace engine {

class GameObject;

enum class AnimatedProperty {
    Position,  // anchored position of a rect transform (x, y), else local position (x, y, z)
    Scale,     // local scale (x, y, z)
    Rotation,  // degrees about the screen's axis (z)
    Alpha,     // the canvas group's alpha if the object has one, else its graphics' alpha
    Color,     // its graphics' colour (r, g, b, a)
    Fill,      // its image's fill amount
};

struct TrackKey {
    float time = 0;
    std::array<float, 4> value{};
    Ease ease = Ease::Linear;  // towards the next key
};

struct PropertyTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Scale;
    // In time order.
    std::vector<TrackKey> keys;

    // The value at `time`, held at the first and last keys beyond them.
    std::array<float, 4> Sample(float time) const;
};

// Writes the track's value at `time` into its object; nothing when the object is gone.
void ApplyTrack(const PropertyTrack& track, GameObject& target, float time);
// The object `path` names below `root` (root for an empty path), or nullptr.
GameObject* FindTrackTarget(GameObject& root, const std::string& path);

}  // namespace engine
