#pragma once
// The usual feedback combinations in one place: a particle burst by id with its sound and a
// light haptic, praise texts picked from the good and bad word lists, and two pacing rules for
// feedback at a tool's tip (at most one burst per random interval, or a coin toss).
// Its state is static and lasts the run; the first timed burst comes after 3 seconds.

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace BaseProject::Core::FeedbackSystem {

class VN_FeedbackSystem_FeedbackHelper {
  public:
    static constexpr float kFirstInterval = 3;

    inline static float _timer = 0;
    inline static float _emojiTimer = kFirstInterval;
    inline static bool isRightChoiceBattle = false;
    inline static bool hasBadFeedbacks = false;
    inline static std::vector<std::string> goodFeedbacks = {"wow", "amazing", "pretty", "nice"};
    inline static std::vector<std::string> badFeedbacks = {"not bad", "cheap", "weird", "bad"};

    static void PlayHeartOrGoodEmojiFeedbackWithSound(const engine::Transform& transform);
    static void PlayGoodEmojiFeedbackWithSound(const engine::Transform& transform);
    static void PlayBadEmojiFeedbackWithSound(const engine::Transform& transform);
    static void PlayTextFeedbackWithSound(const std::string& canvasName,
                                          const std::string& textName);
    static void PlayConfettiFeedbackBigWithSound();
    static void PlaySparkleFeedbackBigWithSound();
    static void SetRandomFeedbackText(const std::string& canvasName);
    static void RandomGoodTextFeedback(const std::string& canvasName);
    static void RandomBadTextFeedback(const std::string& canvasName);
    // Meant for every frame: hearts at the tip once more than the current interval has passed
    // while canPlay holds; each such slot draws the next interval from [min, max], and passes
    // silently unless isCorrectType.
    static void TipOfToolFeedbackByTime(const engine::Transform& tipOfTool, bool canPlay,
                                        float minRanTime, float maxRandTime, bool isCorrectType);
    static void TipOfToolFeedbackByChance(const engine::Transform& tipOfTool, bool canPlay);
    static void MascaraFeedbackText(bool isJustSparkle);

    // Back to the start of a run: timers, flags and the word lists as above.
    static void ResetForRun();
    // Replaces the word lists with authored ones (empty lists stay as they are).
    static void SetWordLists(std::vector<std::string> good, std::vector<std::string> bad);
};

}  // namespace BaseProject::Core::FeedbackSystem
