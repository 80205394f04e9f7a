#pragma once
// A stage for the game's feedback: `morvane --scene FeedbackGallery` shows a win panel that
// the win celebration (confetti and a praise caption) plays over, and the table's hearts and
// stars beside a sparkle burst, replayed every few seconds. Its screenshot test looks for the
// objects named here.

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kFeedbackGalleryScene = "FeedbackGallery";

namespace feedback_gallery {
inline constexpr const char* kWinPanel = "WinPanel";
// Seconds after the start when the first celebration plays, and between replays.
inline constexpr float kFirstPlay = 0.25f;
inline constexpr float kReplayEvery = 4;
}  // namespace feedback_gallery

void BuildFeedbackGalleryScene(engine::Scene& scene);

}  // namespace content
