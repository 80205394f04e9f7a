#pragma once
// The JSON the binary writes with `--screen-rects`: where the last frame put each shown
// renderer and UI graphic, in screen points from the bottom left, read back for tests.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/ui/rect.h"

namespace test_support {

struct ScreenObject {
    std::string path;  // names from the root down, "/" between
    bool renderer = false;
    engine::Rect rect;
    engine::Color color;  // graphics only
    std::string text;     // text graphics only
    std::string kind;     // "renderer", "graphic", "particles" or "ui-particles"
    int count = 0;        // particle systems only: live particles
};

class ScreenRects {
  public:
    bool Load(const std::filesystem::path& path);
    // The game's screen, and where it stands on the picture (a column of a wide window).
    int width() const { return _width; }
    int height() const { return _height; }
    int left() const { return _left; }
    const std::vector<ScreenObject>& objects() const { return _objects; }
    // The first object whose path is `path`.
    const ScreenObject* Find(const std::string& path) const;
    // Every object whose path starts with `prefix`.
    std::vector<const ScreenObject*> Under(const std::string& prefix) const;
    // The first renderer whose path starts with `prefix`.
    const ScreenObject* FirstRendererUnder(const std::string& prefix) const;
    // Whether `rect` overlaps any object but those whose paths start with one of `except`.
    bool OverlapsAnythingBut(const engine::Rect& rect,
                             const std::vector<std::string>& except) const;

  private:
    std::vector<ScreenObject> _objects;
    int _width = 0, _height = 0, _left = 0;
};

bool Overlaps(const engine::Rect& a, const engine::Rect& b);

}  // namespace test_support
