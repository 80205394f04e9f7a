#pragma once
// Placement of a scene object: local position, rotation and scale relative to its parent.
// World values are derived from the chain of parents on demand.

#include <cstdint>

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class TransformWatch;

class Transform : public Component {
  public:
    Transform() = default;
    ~Transform() override;

    Vec3 localPosition() const { return _localPosition; }
    void set_localPosition(Vec3 value) {
        _localPosition = value;
        Changed();
    }
    Quat localRotation() const { return _localRotation; }
    void set_localRotation(Quat value) { SetLocalRotation(value.Normalized()); }
    Vec3 localScale() const { return _localScale; }
    void set_localScale(Vec3 value) {
        _localScale = value;
        _unscaled = value == Vec3::One();
        Changed();
    }
    // As set_localPosition, but the watch is not told: for the physics, which moves its own
    // bodies and tells the watch (TransformWatch::Touch) only when something else watched at or
    // below the transform may need to hear of the move.
    void set_localPositionUnlisted(Vec3 value) {
        _localPosition = value;
        ++_version;
    }
    Vec3 localEulerAngles() const { return _localRotation.EulerAngles(); }
    void set_localEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    // Changes with every write of the local placement and every change of parent, so systems
    // that mirror world placement (physics) skip transforms that stayed put without reading
    // them. A parent's move does not change its children's versions.
    std::uint32_t version() const { return _version; }

    Vec3 position() const;
    void set_position(Vec3 world);
    Quat rotation() const;
    void set_rotation(Quat world);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void set_eulerAngles(Vec3 degrees) { set_rotation(Quat::Euler(degrees)); }
    // World scale, exact for hierarchies without skew.
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }

    // Hierarchy, mirrored from the owning scene objects.
    Transform* parent() const;
    // Moves this object under `parent` (nullptr: a root of its scene). With worldPositionStays
    // the world placement is kept, else the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;
    // First direct child with the given name, or nullptr.
    Transform* Find(const std::string& name) const;

  private:
    friend class TransformWatch;

    // Every write of the placement and change of parent comes through here.
    void Changed() {
        ++_version;
        if (_watchedBelow != 0) {
            TellWatch();
        }
    }
    void TellWatch();
    TransformWatch& Watch() const;
    void SetLocalRotation(Quat rotation) {
        _localRotation = rotation;
        _unrotated = rotation == Quat::Identity();
        Changed();
    }

    Vec3 _localPosition{};
    Quat _localRotation{};
    Vec3 _localScale = Vec3::One();
    // Whether the rotation is the identity and the scale one: most levels of a hierarchy (UI
    // ones nearly all) are neither rotated nor scaled, and world-space conversions skip them.
    bool _unrotated = true;
    bool _unscaled = true;
    std::uint32_t _version = 0;
    // How many watches (TransformWatch) are on this transform and below it: a write of one
    // with none costs nothing more.
    std::uint32_t _watchedBelow = 0;
    std::int32_t _watchEntry = -1;  // the watch's record of the ids on this transform
    bool _touchListed = false;      // listed as touched since the watch last looked
};

}  // namespace engine
