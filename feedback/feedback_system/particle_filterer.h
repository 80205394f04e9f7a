#pragma once
// Lets a particle system emit only while a collider with one of the listed tags is within the
// radius of a point (a sponge's foam over the dirt, say); particles already out live on.

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/physics/layer_mask.h"

namespace engine {
class Collider;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Core::Effects {

class VN_Effects_ParticleFilterer : public engine::Component {
  public:
    engine::LayerMask layerMask;
    std::vector<std::string> tagValuesToCheck;
    float radius = 0.2f;
    // Empty: this object's transform.
    engine::Ref<engine::Transform> checkTransform;

    void Awake() override;
    void Update() override;

  private:
    bool TaggedColliderNear();

    engine::Ref<engine::ParticleSystem> _particleSystem;
    std::vector<engine::Collider*> _found;  // scratch, kept so the query does not allocate
};

}  // namespace Core::Effects
