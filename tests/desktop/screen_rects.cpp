/*
 * Turns the binary's JSON into a flat list of objects kept in file order, and answers path and
 * overlap queries by scanning that list from the front. Before a successful load the list is
 * empty, so lookups find nothing. The pointers handed out point into the list, so loading again or
 * destroying the owner leaves them dangling.
 */
#include "desktop/screen_rects.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace test_support {

namespace {
// A text shorter than the prefix does not match, and an empty prefix matches every text.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

// The comparisons are strict, so rects that only share an edge do not overlap: x 0 with width 10
// stays clear of x 10.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool ScreenRects::Load(const std::filesystem::path& path) {
    std::ifstream in(path);
    // With exceptions off, a missing or malformed file gives a discarded value and a false return
    // instead of a throw.
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.contains("objects")) {
        return false;
    }
    // Cleared only once the document has passed, so a failed parse keeps the earlier objects.
    _objects.clear();
    _width = document.value("width", 0);
    _height = document.value("height", 0);
    _left = document.value("left", 0);
    for (const auto& item : document["objects"]) {
        ScreenObject object;
        // Path, kind and rect must be present, as at() throws without them; the other fields fall
        // back to defaults.
        object.path = item.at("path").get<std::string>();
        object.kind = item.at("kind").get<std::string>();
        object.renderer = object.kind == "renderer";
        object.count = item.value("count", 0);
        const auto& r = item.at("rect");
        object.rect = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
        if (item.contains("color")) {
            const auto& c = item["color"];
            object.color = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                            c[3].get<float>()};
        }
        object.text = item.value("text", "");
        _objects.push_back(std::move(object));
    }
    return true;
}

const ScreenObject* ScreenRects::Find(const std::string& path) const {
    for (const ScreenObject& object : _objects) {
        if (object.path == path) {
            return &object;
        }
    }
    return nullptr;
}

std::vector<const ScreenObject*> ScreenRects::Under(const std::string& prefix) const {
    std::vector<const ScreenObject*> found;
    for (const ScreenObject& object : _objects) {
        if (StartsWith(object.path, prefix)) {
            found.push_back(&object);
        }
    }
    return found;
}

const ScreenObject* ScreenRects::FirstRendererUnder(const std::string& prefix) const {
    for (const ScreenObject& object : _objects) {
        if (object.renderer && StartsWith(object.path, prefix)) {
            return &object;
        }
    }
    return nullptr;
}

bool ScreenRects::OverlapsAnythingBut(const engine::Rect& rect,
                                      const std::vector<std::string>& except) const {
    for (const ScreenObject& object : _objects) {
        bool excepted = false;
        for (const std::string& prefix : except) {
            excepted = excepted || StartsWith(object.path, prefix);
        }
        if (!excepted && Overlaps(rect, object.rect)) {
            return true;
        }
    }
    return false;
}

}  // namespace test_support
