#pragma once
// The moments of the cutting game that earn feedback: a bought bar gets stars and a praise
// caption, a merge gets stars, a sparkle over the screen and a praise text, and a long run of
// fast taps gets a caption once and then hearts at the knife, paced by the feedback helper's
// timer. Captions keep an authored spacing, so praise delights rather than nags.

#include <limits>

#include "content/feedback/feedback_settings.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"

namespace content::feedback {

class FeedbackMoments : public engine::Component {
  public:
    MomentSettings settings;

    // Taps in the current run, and whether it is a fast run still going.
    int tapRun() const { return _run; }
    bool inFastRun() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnBarAdded(engine::Vec3 at);
    void OnMergeFinished(engine::Vec3 at);
    void OnTap();

  private:
    // A praise caption, unless one showed less than the spacing ago.
    void TryCaption();
    void BurstAt(const char* id, engine::Vec3 at);
    engine::Transform* Knife();

    static constexpr float kNever = -std::numeric_limits<float>::infinity();
    float _lastTap = kNever;
    float _lastCaption = kNever;
    float _nextKnifeSearch = 0;
    int _run = 0;
    engine::Ref<engine::Transform> _spot;  // where positioned bursts are sent
    engine::Ref<engine::Transform> _knife;
};

}  // namespace content::feedback
