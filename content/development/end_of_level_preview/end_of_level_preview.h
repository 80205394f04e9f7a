#pragma once
// The unlock and end-of-day screens alone, on the shipped funnel and a save of their own:
// `morvane --scene UnlockBarPreview` is the end of level 2 with the bar moving towards the
// lavender soap (34 to 67 percent) under the days bar; `--scene EndDayPreview` the end of day 1
// with its bonus; `--scene UnlockRevealPreview` the end of level 3, the lavender soap revealed.
// For looking at them and for their screenshot tests.

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kUnlockBarPreviewScene = "UnlockBarPreview";
inline constexpr const char* kUnlockRevealPreviewScene = "UnlockRevealPreview";
inline constexpr const char* kEndDayPreviewScene = "EndDayPreview";

void BuildUnlockBarPreviewScene(engine::Scene& scene);
void BuildUnlockRevealPreviewScene(engine::Scene& scene);
void BuildEndDayPreviewScene(engine::Scene& scene);

}  // namespace content
