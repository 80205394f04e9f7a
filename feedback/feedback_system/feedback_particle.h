#pragma once
// Particle feedbacks: a burst played by id (with a light haptic when asked), and one that
// first takes the shape of the mesh it is played on and sits on it.

#include "feedback/feedback_system/feedback_base.h"
#include "platform/object.h"

namespace engine {
class MeshFilter;
class ParticleSystem;
}  // namespace engine

namespace Core::FeedbackSystem {

class VN_FeedbackSystem_FeedbackParticle : public VN_FeedbackSystem_FeedbackBase {
  public:
    // Found on the same scene object on first use when not authored.
    engine::Ref<engine::ParticleSystem> particleSystem;
    bool withHaptics = false;

    using VN_FeedbackSystem_FeedbackBase::Play;
    void Play() override;

  protected:
    // The emitter, or nullptr (with an error in the log) when the object has none.
    engine::ParticleSystem* System();
};

class VN_FeedbackSystem_FeedbackParticleWithMeshShape : public VN_FeedbackSystem_FeedbackParticle {
  public:
    // Taken from the parent scene object on first play when not authored.
    engine::Ref<engine::MeshFilter> meshFilter;

    using VN_FeedbackSystem_FeedbackBase::Play;
    // Emits from the filter's current mesh, re-parented onto it; never with a haptic. Without
    // a mesh filter it logs and plays nothing.
    void Play() override;
};

}  // namespace Core::FeedbackSystem
