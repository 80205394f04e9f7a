#pragma once
// A PNG read back for tests: pixels addressed in screen points (origin bottom-left, as the
// engine's screen and cameras count them).

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "platform/math.h"
#include "platform/ui/rect.h"

namespace test_support {

class PngPicture {
  public:
    bool Load(const std::filesystem::path& path);
    int width() const { return _width; }
    int height() const { return _height; }

    // The pixel under the screen point; transparent black outside the picture.
    engine::Color At(engine::Vec2 point) const {
        int x = static_cast<int>(std::floor(point.x));
        int row = _height - 1 - static_cast<int>(std::floor(point.y));
        if (x < 0 || x >= _width || row < 0 || row >= _height) {
            return engine::Color::Clear();
        }
        const unsigned char* p = &_pixels[(static_cast<std::size_t>(row) * _width + x) * 3];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
    // Pixels of the screen rect that pass `test`.
    int Count(const engine::Rect& rect, const std::function<bool(engine::Color)>& test) const {
        int count = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
                count += test(At({x + 0.5f, y + 0.5f})) ? 1 : 0;
            }
        }
        return count;
    }
    // Colours told apart at 5 bits a channel.
    int CountDistinctColours() const {
        std::set<int> seen;
        for (std::size_t i = 0; i + 2 < _pixels.size(); i += 3) {
            seen.insert((_pixels[i] >> 3) << 10 | (_pixels[i + 1] >> 3) << 5 | _pixels[i + 2] >> 3);
        }
        return static_cast<int>(seen.size());
    }

  private:
    int _width = 0, _height = 0;
    std::vector<unsigned char> _pixels;  // RGB, top row first
};

}  // namespace test_support
