#pragma once
// The tuned feedback of the game, from the asset "Feedback": the praise word lists, the
// overlay's texts, the pacing of the moments that earn praise, and the particle bursts.

#include <string>
#include <vector>

#include "content/feedback/particle_looks.h"
#include "feedback/feedback_system/feedback_type.h"

namespace content::feedback {

inline constexpr const char* kFeedbackAsset = "Feedback";

struct CaptionSettings {
    float fontSize = 150;
    float y = 0.64f;  // of the screen's height
    engine::Color color = engine::Color::White();
    float popSeconds = 0.25f;
};

struct PraiseTextSettings {
    float fontSize = 110;
    float y = 0.56f;
    Core::FeedbackSystem::FeedbackType pool = Core::FeedbackSystem::FeedbackType::VeryGood;
};

struct MomentSettings {
    int tapRunLength = 14;          // taps in a row that make a fast run
    float tapRunGapSeconds = 0.3f;  // real seconds at most between them
    float captionSpacingSeconds = 2.5f;
    float heartMinSeconds = 2.5f;
    float heartMaxSeconds = 5;
};

struct FeedbackSettings {
    std::vector<std::string> goodFeedbacks;
    std::vector<std::string> badFeedbacks;
    int overlaySortingOrder = 60;
    CaptionSettings caption;
    PraiseTextSettings praiseText;
    MomentSettings moments;
    ParticleLook confetti, sparkle, barSparkle, hearts;
};

void ReadAsset(const engine::AssetReader& reader, FeedbackSettings& out);

}  // namespace content::feedback
