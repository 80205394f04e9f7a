#include "content/scenes/level_ui/screen_layouts.h"

#include <stdexcept>

namespace content::level_ui {

namespace {

kit::Place ReadPlace(const engine::AssetReader& reader) {
    std::vector<engine::AssetReader> v = reader.AsArray();
    if (v.size() != 6) {
        reader.Fail("", "a place is [anchor x, anchor y, x, y, width, height]");
    }
    return kit::Place::At({v[0].AsFloat(), v[1].AsFloat()}, {v[2].AsFloat(), v[3].AsFloat()},
                          {v[4].AsFloat(), v[5].AsFloat()});
}

ScreenLayout ReadLayout(const engine::AssetReader& root, std::string_view screen) {
    engine::AssetReader reader = root.Object(screen);
    ScreenLayout out;
    out.screen = std::string(screen);
    for (const auto& [key, value] : reader.Object("places").json().items()) {
        out.places[key] = ReadPlace(reader.Object("places").At(key));
    }
    for (const auto& [key, value] : reader.Object("texts").json().items()) {
        out.texts[key] = reader.Object("texts").String(key);
    }
    if (reader.Has("numbers")) {
        for (const auto& [key, value] : reader.Object("numbers").json().items()) {
            out.numbers[key] = reader.Object("numbers").Float(key);
        }
    }
    return out;
}

}  // namespace

void ScreenLayout::Missing(std::string_view kind, std::string_view key) const {
    throw std::runtime_error(std::string("LevelScreens.json: [") + screen + "." +
                             std::string(kind) + "." + std::string(key) + "] is missing");
}

kit::Place ScreenLayout::Place(std::string_view key) const {
    auto found = places.find(key);
    if (found == places.end()) {
        Missing("places", key);
    }
    return found->second;
}

const std::string& ScreenLayout::Text(std::string_view key) const {
    auto found = texts.find(key);
    if (found == texts.end()) {
        Missing("texts", key);
    }
    return found->second;
}

float ScreenLayout::Number(std::string_view key) const {
    auto found = numbers.find(key);
    if (found == numbers.end()) {
        Missing("numbers", key);
    }
    return found->second;
}

void ReadAsset(const engine::AssetReader& reader, LevelScreens& out) {
    out.start = ReadLayout(reader, "start");
    out.gamePlay = ReadLayout(reader, "gamePlay");
    out.win = ReadLayout(reader, "win");
    out.fail = ReadLayout(reader, "fail");
    out.vip = ReadLayout(reader, "vip");
}

}  // namespace content::level_ui
