/*
 * Plays particle systems as feedbacks. Both kinds get their emitter from System(), which finds it
 * on first use and keeps it; the mesh kind first gives the emitter the shape of a mesh and
 * attaches itself to that mesh's object.
 */
#include "feedback/feedback_system/feedback_particle.h"

#include "feedback/vibration.h"
#include "platform/debug.h"
#include "platform/game_object.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/particle_system.h"
#include "platform/transform.h"

namespace Core::FeedbackSystem {

// A failed search is not remembered, so each later play searches and logs again, and an emitter
// added in the meantime is found.
engine::ParticleSystem* VN_FeedbackSystem_FeedbackParticle::System() {
    if (!particleSystem) {
        particleSystem = gameObject()->GetComponent<engine::ParticleSystem>();
    }
    if (!particleSystem) {
        Debug::LogError("Feedback: [" + gameObject()->name() + "] has no particle system to play");
    }
    return particleSystem.get();
}

void VN_FeedbackSystem_FeedbackParticle::Play() {
    engine::ParticleSystem* system = System();
    if (!system) {
        return;
    }
    system->Play();
    if (withHaptics) {
        Vibration::Instance()->Light();
    }
}

void VN_FeedbackSystem_FeedbackParticleWithMeshShape::Play() {
    if (!meshFilter) {
        // An object at the top of the scene has no parent and ends in the error below.
        engine::Transform* parent = transform()->parent();
        meshFilter = parent ? parent->gameObject()->GetComponent<engine::MeshFilter>() : nullptr;
    }
    if (!meshFilter) {
        // Going on would emit from no mesh at a stale place: stop at the error instead.
        Debug::LogError("There is no mesh in this particles parent!!!");
        return;
    }
    engine::ParticleSystem* system = System();
    if (!system) {
        return;
    }
    // Feedbacks are registered only while enabled, so going off and on can move this one to the
    // end of the manager's list. The manager walks a copy, so a play in progress is not upset.
    gameObject()->SetActive(false);
    system->shape.shapeType = engine::ParticleShapeType::Mesh;
    system->shape.mesh = meshFilter->sharedMesh();
    gameObject()->SetActive(true);
    transform()->SetParent(meshFilter->transform(), false);
    // The local values are set after the new parent, since they count relative to it. They put the
    // emitter exactly on the mesh and override a position given by a placed play.
    transform()->set_localPosition(engine::Vec3::Zero());
    transform()->set_localRotation(engine::Quat::Identity());
    transform()->set_localScale(engine::Vec3::One());
    system->Play();
}

}  // namespace Core::FeedbackSystem
