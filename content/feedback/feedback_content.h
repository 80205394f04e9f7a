#pragma once
// The game's authored feedback: the long-lived manager, an overlay canvas over every screen
// (the win confetti, the sparkle burst, the praise caption and text, text pop-ups) and the
// table's world bursts (hearts at the knife, stars on a new bar). The ids below are what code
// plays them by.

namespace engine {
class Scene;
class GameObject;
}  // namespace engine

namespace content::feedback {

inline constexpr const char* kCaptionId = "textCanvas";  // the helper's praise captions
inline constexpr const char* kPraiseId = "praise";       // a fading text from the pools
inline constexpr const char* kPopUpId = "popUp";         // a text pop-up
inline constexpr const char* kSparkleId = "sparkle";     // over the UI
inline constexpr const char* kConfettiId = "confettiBig";
inline constexpr const char* kHeartId = "heart";            // in the world
inline constexpr const char* kBarSparkleId = "barSparkle";  // in the world

// Object names the screenshot tests look for.
inline constexpr const char* kOverlayName = "FeedbackOverlay";
inline constexpr const char* kCaptionTextName = "CaptionText";

// The feedback manager and the tween updater (in the normal mode: the engine steps tweens),
// both kept across core changes: for the loader scene.
engine::GameObject* BuildFeedbackManager(engine::Scene& scene);
// The overlay canvas with its feedbacks and the win confetti player: for the loader scene.
engine::GameObject* BuildFeedbackOverlay(engine::Scene& scene);
// Hearts and bar stars of the table, and the moments that play them: for the cutting scene.
void BuildTableFeedback(engine::Scene& scene);

// The win screen's celebration: the confetti player, its sound and a praise caption.
void CelebrateWin();

}  // namespace content::feedback
