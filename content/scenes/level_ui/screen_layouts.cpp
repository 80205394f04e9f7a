/*
 * Reads the five screens' layouts from one asset into maps, and looks pieces up in them by name.
 * Reading takes whatever keys the asset holds, so a key that a screen needs but the asset lacks
 * shows up only when that screen is built, as an exception.
 */
#include "content/scenes/level_ui/screen_layouts.h"

#include <stdexcept>

#include "content/ui_kit/place_reader.h"

namespace content::level_ui {

namespace {

ScreenLayout ReadLayout(const engine::AssetReader& root, std::string_view screen) {
    engine::AssetReader reader = root.Object(screen);
    ScreenLayout out;
    out.screen = std::string(screen);
    // The loop supplies only the keys; each value is read through the asset reader.
    for (const auto& [key, value] : reader.Object("places").json().items()) {
        out.places[key] = kit::ReadPlace(reader.Object("places").At(key));
    }
    for (const auto& [key, value] : reader.Object("texts").json().items()) {
        out.texts[key] = reader.Object("texts").String(key);
    }
    // Numbers are optional: without them the map stays empty and Number throws for any key.
    if (reader.Has("numbers")) {
        for (const auto& [key, value] : reader.Object("numbers").json().items()) {
            out.numbers[key] = reader.Object("numbers").Float(key);
        }
    }
    return out;
}

}  // namespace

void ScreenLayout::Missing(std::string_view kind, std::string_view key) const {
    // A lost "starGap" of the win screen reads "LevelScreens.json: [win.numbers.starGap] is
    // missing".
    throw std::runtime_error(std::string("LevelScreens.json: [") + screen + "." +
                             std::string(kind) + "." + std::string(key) + "] is missing");
}

kit::Place ScreenLayout::Place(std::string_view key) const {
    auto found = places.find(key);
    if (found == places.end()) {
        // Missing never returns, so the end iterator is not dereferenced below.
        Missing("places", key);
    }
    return found->second;
}

const std::string& ScreenLayout::Text(std::string_view key) const {
    auto found = texts.find(key);
    if (found == texts.end()) {
        Missing("texts", key);
    }
    // The reference points into this layout's map and is good only while the layout lives.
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
