/*
 * Turns the "SceneLooks" data asset into the structs that the set scenes are built from. The
 * SceneLooks overload is the outermost one, and the lists and the loading screen it reads are made
 * of the types whose overloads stand above it. Optional keys are tested with Has or read through
 * an Or call that names the fallback. PiecesPriceOf is a lookup on the finished result.
 */
#include "content/scenes/sets/scene_looks.h"

#include "content/geometry/asset_values.h"

namespace content::sets {

namespace {

using geometry::ReadColor;
using geometry::ReadVec3;

// A missing key gives nullopt and not a default style, so the room's builder can tell "not given"
// from "given".
std::optional<geometry::MaterialStyle> StyleOr(const engine::AssetReader& reader,
                                               std::string_view key) {
    if (!reader.Has(key)) {
        return std::nullopt;
    }
    return reader.Read<geometry::MaterialStyle>(key);
}

// Keeps the asset's order and any duplicates; an empty array gives an empty list.
std::vector<std::string> Names(const engine::AssetReader& reader, std::string_view key) {
    std::vector<std::string> out;
    for (const auto& item : reader.Array(key)) {
        out.push_back(item.AsString());
    }
    return out;
}

}  // namespace

void ReadAsset(const engine::AssetReader& reader, EnvironmentLook& out) {
    out.scene = reader.String("scene");
    out.room = reader.BoolOr("room", true);
    // The three surfaces are independent: an asset may give only a floor and leave the other two
    // unset.
    out.surfaces.counter = StyleOr(reader, "counter");
    out.surfaces.backWall = StyleOr(reader, "backWall");
    out.surfaces.floor = StyleOr(reader, "floor");
    engine::AssetReader light = reader.Object("light");
    out.light.lightDirection = ReadVec3(light, "direction");
    out.light.lightColor = ReadColor(light, "lightColor");
    out.light.ambientColor = ReadColor(light, "ambientColor");
    out.light.rimStrength = light.Float("rimStrength");
}

void ReadAsset(const engine::AssetReader& reader, DecorItem& out) {
    out.name = reader.String("name");
    out.size = ReadVec3(reader, "size");
    out.position = ReadVec3(reader, "position");
    // Without the key the radius is 0, which asks for a block with square edges.
    out.radius = reader.FloatOr("radius", 0);
    out.color = ReadColor(reader, "color");
}

void ReadAsset(const engine::AssetReader& reader, LevelLook& out) {
    out.scene = reader.String("scene");
    out.skinTint = ReadColor(reader, "skinTint");
    out.insideTint = ReadColor(reader, "insideTint");
    // An empty list is valid: BuildLevelScene then makes no Decor object.
    out.decor = reader.ReadList<DecorItem>("decor");
}

void ReadAsset(const engine::AssetReader& reader, LoadingScreenLook& out) {
    out.duration = reader.Float("duration");
    // Zero is accepted; a value such as -0.5 is reported against its key.
    if (out.duration < 0) {
        reader.Fail("duration", "must not be negative");
    }
    out.backdrop = ReadColor(reader, "backdrop");
    out.barBack = ReadColor(reader, "barBack");
    out.barFill = ReadColor(reader, "barFill");
    out.titleColor = ReadColor(reader, "titleColor");
    out.title = reader.String("title");
    engine::AssetReader size = reader.Object("barSize");
    out.barSize = {size.Float("x"), size.Float("y")};
}

void ReadAsset(const engine::AssetReader& reader, CorePiecesPrice& out) {
    out.core = reader.String("core");
    out.piecesPrice = reader.String("piecesPrice");
}

void ReadAsset(const engine::AssetReader& reader, SceneLooks& out) {
    out.cuttingCores = Names(reader, "cuttingCores");
    // Without the key the list stays empty in a fresh SceneLooks, and PiecesPriceOf then returns
    // an empty string whatever the core.
    if (reader.Has("corePiecesPrices")) {
        out.corePiecesPrices = reader.ReadList<CorePiecesPrice>("corePiecesPrices");
    }
    out.cuttingUis = Names(reader, "cuttingUis");
    out.vipUis = Names(reader, "vipUis");
    out.environments = reader.ReadList<EnvironmentLook>("environments");
    out.levels = reader.ReadList<LevelLook>("levels");
    out.loadingScreenCore = reader.String("loadingScreenCore");
    out.loadingScreenUi = reader.String("loadingScreenUi");
    out.loadingScreen = reader.Read<LoadingScreenLook>("loadingScreen");
}

// The names must match exactly and the first match wins, so a second entry for the same core has
// no effect.
std::string PiecesPriceOf(const SceneLooks& looks, const std::string& core) {
    for (const CorePiecesPrice& entry : looks.corePiecesPrices) {
        if (entry.core == core) {
            return entry.piecesPrice;
        }
    }
    return {};
}

}  // namespace content::sets
