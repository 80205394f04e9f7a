#pragma once
// `--screen-rects FILE`: where the last drawn frame put things, so a screenshot can be read back
// without guessing: every shown renderer's mesh box through the main camera and every shown UI
// graphic's rect and colour (with its words, for text), in screen points from the bottom left.

#include <filesystem>

#include "platform/engine.h"

namespace app {

// Returns false (and logs why) when the file cannot be written.
bool WriteScreenRects(engine::Engine& engine, const std::filesystem::path& path);

}  // namespace app
