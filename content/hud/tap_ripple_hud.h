#pragma once
// The rings that answer a tap on the table, on the HUD canvas.

namespace engine {
class Engine;
class RectTransform;
}  // namespace engine

namespace content {

void BuildTapRipples(engine::Engine& engine, engine::RectTransform& canvas);

}  // namespace content
