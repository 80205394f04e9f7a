/*
 * Lets a particle system emit only while a collider with one of the listed tags is within a
 * radius. Awake finds the system and the centre, then Update repeats the physics query each frame
 * and sets the emission from its result.
 */
#include "feedback/feedback_system/particle_filterer.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/particle_system.h"
#include "platform/transform.h"

namespace Core::Effects {

void VN_Effects_ParticleFilterer::Awake() {
    _particleSystem = gameObject()->GetComponent<engine::ParticleSystem>();
    if (!checkTransform) {
        checkTransform = transform();
    }
}

bool VN_Effects_ParticleFilterer::TaggedColliderNear() {
    // Falls back to this object's own place if checkTransform has become empty since Awake.
    engine::Transform* centre = checkTransform ? checkTransform.get() : transform();
    engine().Subsystem<engine::PhysicsWorld>().OverlapSphere(
        centre->position(), radius, layerMask, engine::QueryTriggers::Collide, _found);
    // With no collider found or no tags listed this is false, so emission goes off.
    return std::any_of(_found.begin(), _found.end(), [this](const engine::Collider* c) {
        return std::find(tagValuesToCheck.begin(), tagValuesToCheck.end(),
                         c->gameObject()->tag()) != tagValuesToCheck.end();
    });
}

void VN_Effects_ParticleFilterer::Update() {
    if (engine::ParticleSystem* system = _particleSystem.get()) {
        // Only the emission is switched; the system is not stopped. Without a particle system the
        // query is skipped.
        system->emission.enabled = TaggedColliderNear();
    }
}

}  // namespace Core::Effects
