#pragma once
// Where the level's screens put their pieces and what they say, from the data asset
// "LevelScreens": per screen, places ([anchor x, anchor y, x, y, width, height] in canvas
// units), texts and numbers, each looked up by name.

#include <map>
#include <string>
#include <string_view>

#include "content/ui_kit/ui_kit.h"
#include "platform/resources.h"

namespace content::level_ui {

class ScreenLayout {
  public:
    // Each throws naming the asset, the screen and the key when the key is missing.
    kit::Place Place(std::string_view key) const;
    const std::string& Text(std::string_view key) const;
    float Number(std::string_view key) const;

    std::string screen;
    std::map<std::string, kit::Place, std::less<>> places;
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, float, std::less<>> numbers;

  private:
    [[noreturn]] void Missing(std::string_view kind, std::string_view key) const;
};

struct LevelScreens {
    static constexpr const char* kResourceName = "LevelScreens";
    ScreenLayout start, gamePlay, win, fail, vip;
};

void ReadAsset(const engine::AssetReader& reader, LevelScreens& out);

}  // namespace content::level_ui
