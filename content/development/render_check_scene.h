#pragma once
// A small stage of engine objects only (boxes on a textured plane, sparks, a HUD of panels,
// bars, texts and buttons) on which the window backend shows what it draws: `morvane --scene
// RenderCheck`. Its tests look for these objects by name in screenshots of it.

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kRenderCheckScene = "RenderCheck";

// Names of the objects the screenshot tests find.
namespace render_check {
inline constexpr const char* kRedBox = "RedBox";
inline constexpr const char* kGreenTwin = "GreenTwin";
inline constexpr const char* kOrangeTwin = "OrangeTwin";
inline constexpr const char* kMirroredTwin = "MirroredTwin";
inline constexpr const char* kMoneyText = "MoneyText";
inline constexpr const char* kFillBar = "FillBar";
inline constexpr const char* kActiveButton = "ActiveButton";
inline constexpr const char* kDisabledButton = "DisabledButton";
inline constexpr const char* kFadedImage = "FadedImage";
}  // namespace render_check

void BuildRenderCheckScene(engine::Scene& scene);

}  // namespace content
