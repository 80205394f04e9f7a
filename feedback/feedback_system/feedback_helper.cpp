/*
 * Pairs visual feedbacks with their sounds through static calls that end at the feedback manager.
 * Heart and emoji calls share PlacedBurst, which adds a light vibration. Random texts go from
 * SetRandomFeedbackText to the good or the bad list, through RandomWord, and on to
 * PlayTextFeedbackWithSound. The flags, the tip timer and the word lists are static, so callers
 * share one set of them, and ResetForRun puts that set back to its starting values.
 */
#include "feedback/feedback_system/feedback_helper.h"

#include "feedback/audio_manager.h"
#include "feedback/feedback_system/feedback_manager.h"
#include "feedback/feedback_system/feedback_text_anim.h"
#include "feedback/vibration.h"
#include "platform/debug.h"
#include "platform/engine.h"

namespace BaseProject::Core::FeedbackSystem {

namespace {

using Manager = ::Core::FeedbackSystem::VN_FeedbackSystem_FeedBackManager;

// The manager moves and plays one feedback registered under the id. It reports nothing back, so
// the sound and the vibration follow even when no feedback has that id.
void PlacedBurst(const char* id, const engine::Transform& at) {
    Manager::Instance()->PlayFeedback(id, at);
    ::Core::VN_Audio_Manager::Instance()->PlaySound(::Core::Sound::FeedbackHarts);
    Vibration::Instance()->Light();
}

// An empty list has nothing to pick: say so and show nothing.
const std::string* RandomWord(const std::vector<std::string>& words, const char* listName) {
    if (words.empty()) {
        Debug::LogError(std::string("Feedback: [") + listName + "] has no words to pick from");
        return nullptr;
    }
    // The index relies on the int Range leaving out its upper bound: four words give 0 to 3.
    int pick = engine::Engine::Current().random().Range(0, static_cast<int>(words.size()));
    // Points into the caller's list, so it holds only until that list is changed; both callers use
    // it at once.
    return &words[static_cast<std::size_t>(pick)];
}

}  // namespace

void VN_FeedbackSystem_FeedbackHelper::PlayHeartOrGoodEmojiFeedbackWithSound(
    const engine::Transform& transform) {
    PlacedBurst("heart", transform);
}

void VN_FeedbackSystem_FeedbackHelper::PlayGoodEmojiFeedbackWithSound(
    const engine::Transform& transform) {
    PlacedBurst("goodEmoji", transform);
}

void VN_FeedbackSystem_FeedbackHelper::PlayBadEmojiFeedbackWithSound(
    const engine::Transform& transform) {
    PlacedBurst("badEmoji", transform);
}

void VN_FeedbackSystem_FeedbackHelper::PlayTextFeedbackWithSound(const std::string& canvasName,
                                                                 const std::string& textName) {
    // canvasName is compared with each feedback's feedbackId, and the template argument lets only
    // captions of this kind answer. The caption turns "wow" into "WOW!".
    Manager::Instance()->PlayFeedback<::Core::FeedbackSystem::VN_FeedbackSystem_FeedBackTextWAnim>(
        canvasName, textName);
    ::Core::VN_Audio_Manager::Instance()->PlaySound(::Core::Sound::FeedbackText);
}

void VN_FeedbackSystem_FeedbackHelper::PlayConfettiFeedbackBigWithSound() {
    // Without a transform, each feedback registered as "confettiBig" plays where it already
    // stands.
    Manager::Instance()->PlayFeedback("confettiBig");
    ::Core::VN_Audio_Manager::Instance()->PlaySound(::Core::Sound::SuccessConfetti);
}

void VN_FeedbackSystem_FeedbackHelper::PlaySparkleFeedbackBigWithSound() {
    Manager::Instance()->PlayFeedback("sparkle");
    ::Core::VN_Audio_Manager::Instance()->PlaySound(::Core::Sound::MakeupGlitters);
}

void VN_FeedbackSystem_FeedbackHelper::SetRandomFeedbackText(const std::string& canvasName) {
    // The flag stays cleared after this call, so later calls for other canvases also give good
    // words until hasBadFeedbacks is set again.
    if (canvasName == "textCanvas") {
        hasBadFeedbacks = false;
    }
    if (!hasBadFeedbacks) {
        RandomGoodTextFeedback(canvasName);
    } else if (!isRightChoiceBattle) {
        RandomBadTextFeedback(canvasName);
    } else {
        RandomGoodTextFeedback(canvasName);
        // A right choice pays for one good word only: with hasBadFeedbacks still set, the next
        // call draws a bad one. The first branch leaves this flag alone, so it can wait there
        // unspent.
        isRightChoiceBattle = false;
    }
}

void VN_FeedbackSystem_FeedbackHelper::RandomGoodTextFeedback(const std::string& canvasName) {
    if (const std::string* word = RandomWord(goodFeedbacks, "goodFeedbacks")) {
        PlayTextFeedbackWithSound(canvasName, *word);
    }
}

void VN_FeedbackSystem_FeedbackHelper::RandomBadTextFeedback(const std::string& canvasName) {
    if (const std::string* word = RandomWord(badFeedbacks, "badFeedbacks")) {
        PlayTextFeedbackWithSound(canvasName, *word);
    }
}

void VN_FeedbackSystem_FeedbackHelper::TipOfToolFeedbackByTime(const engine::Transform& tipOfTool,
                                                               bool canPlay, float minRanTime,
                                                               float maxRandTime,
                                                               bool isCorrectType) {
    engine::Engine& running = engine::Engine::Current();
    // Time adds up even while canPlay is false, so after a long wait the first call with canPlay
    // true can burst at once. Tools share this timer, and two calls in one frame add that frame's
    // time twice.
    _timer += running.clock().deltaTime;
    // The interval must be exceeded, not just reached: at 0.5 seconds a frame, the sixth call
    // makes 3.0 and still waits, and the seventh makes 3.5 and passes.
    if (_timer <= _emojiTimer || !canPlay) {
        return;
    }
    _timer = 0;
    // Drawn before the type is checked, so a wrong type uses up its slot too and a switch to the
    // right type waits for the next one.
    _emojiTimer = running.random().Range(minRanTime, maxRandTime);
    if (isCorrectType) {
        PlayHeartOrGoodEmojiFeedbackWithSound(tipOfTool);
    }
}

void VN_FeedbackSystem_FeedbackHelper::TipOfToolFeedbackByChance(const engine::Transform& tipOfTool,
                                                                 bool canPlay) {
    // No timer holds this back: called every frame with canPlay true, it would burst on about half
    // of the frames.
    if (canPlay && engine::Engine::Current().random().Range(0.0f, 1.0f) >= 0.5f) {
        PlayHeartOrGoodEmojiFeedbackWithSound(tipOfTool);
    }
}

void VN_FeedbackSystem_FeedbackHelper::MascaraFeedbackText(bool isJustSparkle) {
    if (isJustSparkle) {
        PlaySparkleFeedbackBigWithSound();
    } else {
        // This id also clears hasBadFeedbacks, so the word comes from the good list.
        SetRandomFeedbackText("textCanvas");
    }
}

// Static members outlive a run within the same process, so without this a new run would begin with
// the last one's flags, timer and words. The values repeat the initialisers in the class and must
// be changed together with them. Authored words have to be set after this call, since it puts the
// built-in lists back.
void VN_FeedbackSystem_FeedbackHelper::ResetForRun() {
    _timer = 0;
    _emojiTimer = kFirstInterval;
    isRightChoiceBattle = false;
    hasBadFeedbacks = false;
    goodFeedbacks = {"wow", "amazing", "pretty", "nice"};
    badFeedbacks = {"not bad", "cheap", "weird", "bad"};
}

void VN_FeedbackSystem_FeedbackHelper::SetWordLists(std::vector<std::string> good,
                                                    std::vector<std::string> bad) {
    // Each list is judged alone: a good list with an empty bad one replaces only the good words.
    if (!good.empty()) {
        goodFeedbacks = std::move(good);
    }
    if (!bad.empty()) {
        badFeedbacks = std::move(bad);
    }
}

}  // namespace BaseProject::Core::FeedbackSystem
