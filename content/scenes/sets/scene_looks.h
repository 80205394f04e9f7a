#pragma once
// What tells the scenes of the sets apart, from the data asset "SceneLooks": each environment's
// room surfaces and light, each level's soap tint and decor on the counter, and the loading
// screen's look and time.

#include <string>
#include <vector>

#include "content/scenes/cutting/table_rig.h"
#include "platform/math.h"
#include "platform/resources.h"
#include "platform/scene_environment.h"

namespace content::sets {

struct EnvironmentLook {
    std::string scene;
    bool room = true;  // false: a bare backdrop (the loading screen's)
    cutting_scene::RoomLook surfaces;
    engine::SceneEnvironment light;
};

struct DecorItem {
    std::string name;
    engine::Vec3 size;
    engine::Vec3 position;
    float radius = 0;
    engine::Color color;
};

struct LevelLook {
    std::string scene;
    engine::Color skinTint{1, 1, 1, 1};
    engine::Color insideTint{1, 1, 1, 1};
    std::vector<DecorItem> decor;
};

struct LoadingScreenLook {
    float duration = 1;  // seconds the loading screen stays
    engine::Color backdrop;
    engine::Color barBack;
    engine::Color barFill;
    engine::Color titleColor;
    std::string title;
    engine::Vec2 barSize;
};

// A cutting core whose pieces pay from their own price table (the VIP core's richer one).
struct CorePiecesPrice {
    std::string core;
    std::string piecesPrice;  // the table's asset name, as MorvaneData names its own
};

struct SceneLooks {
    std::vector<std::string> cuttingCores;          // core scenes built as the cutting core
    std::vector<CorePiecesPrice> corePiecesPrices;  // optional; other cores pay the game's prices
    std::vector<std::string> cuttingUis;            // UI scenes of regular levels
    std::vector<std::string> vipUis;  // UI scenes of VIP levels: they open on the VIP offer
    std::vector<EnvironmentLook> environments;
    std::vector<LevelLook> levels;
    std::string loadingScreenCore, loadingScreenUi;
    LoadingScreenLook loadingScreen;
};

void ReadAsset(const engine::AssetReader& reader, EnvironmentLook& out);
void ReadAsset(const engine::AssetReader& reader, DecorItem& out);
void ReadAsset(const engine::AssetReader& reader, LevelLook& out);
void ReadAsset(const engine::AssetReader& reader, LoadingScreenLook& out);
void ReadAsset(const engine::AssetReader& reader, CorePiecesPrice& out);
void ReadAsset(const engine::AssetReader& reader, SceneLooks& out);
// The price table asset of that core; empty for the game's own.
std::string PiecesPriceOf(const SceneLooks& looks, const std::string& core);

inline constexpr const char* kSceneLooksAsset = "SceneLooks";

}  // namespace content::sets
