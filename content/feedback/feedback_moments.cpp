/*
 * Listens, while enabled, to the static events for added bars, finished merges and taps, and turns
 * them into plays through the feedback manager and helper. Both bar events send their stars
 * through one spot object, which Awake has to create first. New bars and tap runs share one
 * caption timer. Update passes the state of the tap run to the helper for the hearts at the knife.
 */
#include "content/feedback/feedback_moments.h"

#include "content/feedback/feedback_content.h"
#include "cutting/knife/mv_knife.h"
#include "economy/add_manager/mv_soap_add_and_merge_manager.h"
#include "feedback/feedback_system/feedback_helper.h"
#include "feedback/feedback_system/feedback_manager.h"
#include "input/input_manager.h"
#include "platform/engine.h"
#include "platform/transform.h"

namespace content::feedback {

namespace {
using Helper = BaseProject::Core::FeedbackSystem::VN_FeedbackSystem_FeedbackHelper;
using Manager = Core::FeedbackSystem::VN_FeedbackSystem_FeedBackManager;
using AddAndMerge = Game::Morvane::AddManager::MVSoapAddAndMergeManager;
}  // namespace

void FeedbackMoments::Awake() {
    _spot = engine().CreateObject("FeedbackSpot", transform())->transform();
}

// The events are static and can outlive this component, so each listener added here needs its twin
// in OnDisable.
void FeedbackMoments::OnEnable() {
    AddAndMerge::BarAdded.AddListener(this, &FeedbackMoments::OnBarAdded);
    AddAndMerge::MergeFinished.AddListener(this, &FeedbackMoments::OnMergeFinished);
    Core::VN_Input_InputManager::Tap.AddListener(this, &FeedbackMoments::OnTap);
}

void FeedbackMoments::OnDisable() {
    AddAndMerge::BarAdded.RemoveListener(this, &FeedbackMoments::OnBarAdded);
    AddAndMerge::MergeFinished.RemoveListener(this, &FeedbackMoments::OnMergeFinished);
    Core::VN_Input_InputManager::Tap.RemoveListener(this, &FeedbackMoments::OnTap);
}

bool FeedbackMoments::inFastRun() const {
    float now = engine().clock().unscaledTime;
    // _run is not reset when the taps stop, so its age is checked too: with the defaults, 14 taps
    // count as a fast run until 0.3 seconds after the last one.
    return _run >= settings.tapRunLength && now - _lastTap <= settings.tapRunGapSeconds;
}

engine::Transform* FeedbackMoments::Knife() {
    // A scene walk, so at most once a second while the table has no knife.
    float now = engine().clock().unscaledTime;
    if (!_knife && now >= _nextKnifeSearch) {
        // Set before the search, so a miss waits as well: one at 10.0 holds the next search back
        // until 11.0.
        _nextKnifeSearch = now + 1;
        auto* knife = engine().FindObjectOfType<Morvane::Morvane::Knife::MVKnife>();
        _knife = knife ? knife->transform() : nullptr;
    }
    return _knife.get();
}

void FeedbackMoments::Update() {
    engine::Transform* knife = Knife();
    if (knife) {
        Helper::TipOfToolFeedbackByTime(*knife, inFastRun(), settings.heartMinSeconds,
                                        settings.heartMaxSeconds, true);
    }
}

void FeedbackMoments::BurstAt(const char* id, engine::Vec3 at) {
    if (engine::Transform* spot = _spot.get()) {
        // Moved before the play, which takes its place from this transform.
        spot->set_position(at);
        Manager::Instance()->PlayFeedback(id, *spot);
    }
}

void FeedbackMoments::TryCaption() {
    float now = engine().clock().unscaledTime;
    // A caption that comes too soon is dropped, not queued: with a spacing of 2.5, one at 10
    // blocks another at 12 but not at 12.5. The first one passes because _lastCaption starts at
    // minus infinity.
    if (now - _lastCaption < settings.captionSpacingSeconds) {
        return;
    }
    _lastCaption = now;
    Helper::SetRandomFeedbackText(kCaptionId);
}

void FeedbackMoments::OnBarAdded(engine::Vec3 at) {
    BurstAt(kBarSparkleId, at);
    TryCaption();
}

void FeedbackMoments::OnMergeFinished(engine::Vec3 at) {
    BurstAt(kBarSparkleId, at);
    Helper::PlaySparkleFeedbackBigWithSound();
    // Goes past TryCaption, so a merge neither waits for the caption spacing nor restarts it.
    Manager::Instance()->PlayFeedback(kPraiseId);
}

void FeedbackMoments::OnTap() {
    float now = engine().clock().unscaledTime;
    // The gap is measured before _lastTap is overwritten. The first tap finds an infinite gap and
    // starts a run at 1.
    _run = now - _lastTap <= settings.tapRunGapSeconds ? _run + 1 : 1;
    _lastTap = now;
    // Equality gives one caption per run: by default the 14th tap asks for it and the 15th does
    // not.
    if (_run == settings.tapRunLength) {
        TryCaption();
    }
}

}  // namespace content::feedback
